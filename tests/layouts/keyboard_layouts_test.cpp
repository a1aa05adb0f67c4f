// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/code_rewrite.h"
#include "layouts/keyboard_layouts.h"
#include "tests/support/records_fixture.h"

namespace tallix {
namespace {

using testing::RecordsTest;

// Checks which function code a keypad position gives and what is derived from such codes: merged
// keys, categories and shift levels. The raw lookups pick a code by position and variant, and
// TranslateKeypadCode then adapts it to the page shown and the radix setting. Tests of the user
// page, the translation and the visible keypad first write to shared state such as g_userKeys,
// g_config and the current page. The merged key and category tests run without the records
// fixture.
struct AdvancedCell {
    // The name becomes part of the test's name, so it has to be unique and made of letters and
    // digits; googletest rejects spaces and signs there.
    const char* name;
    int page;
    bool rpn;
    int row, column, shiftLevel;
    FunctionCode expected;
};

// googletest finds PrintTo through the type's namespace and uses it to show the parameter; without
// it, a failure would print the raw bytes of the struct.
void PrintTo(const AdvancedCell& c, std::ostream* os) { *os << c.name; }

class KeyboardLayouts : public RecordsTest {};

// The leading :: is needed because testing alone means the project's own namespace of that name
// here.
class AdvancedCells : public RecordsTest, public ::testing::WithParamInterface<AdvancedCell> {};

// Rows 1 and 2 come from the page and rows 3 to 7 from the common table, where row 3, column 1
// holds 30, or 33 in RPN. Pages 9 and 12 read as page 0, while a position off the grid, such as
// row 8 or column 0, gives kNoFunction.
TEST_P(AdvancedCells, HoldTheirCode) {
    const AdvancedCell& c = GetParam();
    EXPECT_EQ(AdvancedRawCode(c.page, c.rpn, c.row, c.column, c.shiftLevel), c.expected);
}

// One corner of every page layer, the common rows in all four variants, and
// both shift levels reading the one shifted layer.
INSTANTIATE_TEST_SUITE_P(Layouts, AdvancedCells,
                         ::testing::Values(AdvancedCell{"GeneralPlainFirst", 0, false, 1, 1, 0, 54},
                                           AdvancedCell{"GeneralShiftedLast", 0, false, 2, 6, 1, 176},
                                           AdvancedCell{"FinancialPlainLast", 1, false, 2, 6, 0, 46},
                                           AdvancedCell{"FinancialShifted", 1, false, 2, 1, 2, 78},
                                           AdvancedCell{"ScientificSin", 2, false, 1, 1, 0, 89},
                                           AdvancedCell{"ScientificShiftedHr", 2, false, 2, 6, 1, 109},
                                           AdvancedCell{"StatisticalSigmaPlus", 3, false, 2, 6, 0, 110},
                                           AdvancedCell{"StatisticalShiftedSigma", 3, false, 2, 2, 1, 127},
                                           AdvancedCell{"ProgrammerHexA", 4, false, 2, 3, 0, 10},
                                           AdvancedCell{"ProgrammerShiftedXor", 4, false, 2, 6, 1, 136},
                                           AdvancedCell{"Conversion1Knot", 5, false, 1, 6, 0, 228},
                                           AdvancedCell{"Conversion1ShiftedAcre", 5, false, 2, 6, 2, 225},
                                           AdvancedCell{"Conversion2Tsp", 6, false, 2, 1, 0, 238},
                                           AdvancedCell{"Conversion2ShiftedCelsius", 6, false, 2, 6, 1, 164},
                                           AdvancedCell{"DateTimeClearDates", 7, false, 2, 1, 0, 185},
                                           AdvancedCell{"DateTimeShiftedToFrames", 7, false, 2, 6, 1, 197},
                                           AdvancedCell{"PageTwelveReadsAsGeneral", 12, false, 1, 1, 0, 54},
                                           AdvancedCell{"PageNineReadsAsGeneral", 9, false, 2, 1, 1, 212},
                                           AdvancedCell{"CommonClear", 0, false, 3, 1, 0, 30},
                                           AdvancedCell{"CommonShiftedClearAll", 0, false, 3, 1, 1, 29},
                                           AdvancedCell{"CommonSpace", 0, false, 7, 2, 0, 206},
                                           AdvancedCell{"CommonShiftedSigmaPlus", 0, false, 7, 2, 2, 110},
                                           AdvancedCell{"RpnClear", 0, true, 3, 1, 0, 33},
                                           AdvancedCell{"RpnLowerEnter", 3, true, 7, 2, 0, 21},
                                           AdvancedCell{"RpnSigmaPlus", 0, true, 7, 5, 0, 110},
                                           AdvancedCell{"RpnShiftedOver", 0, true, 7, 1, 1, 208},
                                           AdvancedCell{"RpnShiftedSigmaMinus", 0, true, 7, 5, 1, 111},
                                           AdvancedCell{"RowOutsideGrid", 0, false, 8, 1, 0, kNoFunction},
                                           AdvancedCell{"ColumnOutsideGrid", 0, false, 1, 0, 0, kNoFunction}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardLayouts, BasicKeypadIgnoresTheShiftAndFollowsTheVariant) {
    EXPECT_EQ(BasicRawCode(false, 1, 1), 30);
    EXPECT_EQ(BasicRawCode(false, 5, 4), 26);
    EXPECT_EQ(BasicRawCode(true, 5, 4), 21);
    EXPECT_EQ(BasicRawCode(true, 3, 1), 42);
    EXPECT_EQ(BasicRawCode(true, 0, 1), kNoFunction);
    EXPECT_EQ(BasicRawCode(true, 1, 6), kNoFunction);
}

TEST_F(KeyboardLayouts, UserPageComesFromTheUserKeysWithPlainFallback) {
    // An empty key is kNoFunction rather than 0, because 0 is itself the code of a number key.
    for (int i = 0; i < kUserKeyCount; ++i) g_userKeys.keys[static_cast<size_t>(i)] = kNoFunction;
    g_userKeys.keys[0] = code::kSin;
    // A user key sits at (row - 1) × 6 + column - 1, plus 12 for the shifted layer. Index 12 is
    // therefore the shifted row 1, column 1, and index 11 the plain row 2, column 6, whose shifted
    // partner 23 stays empty.
    g_userKeys.keys[12] = code::kAsin;
    g_userKeys.keys[11] = code::kLn;
    EXPECT_EQ(AdvancedRawCode(kUserPage, false, 1, 1, 0), code::kSin);
    EXPECT_EQ(AdvancedRawCode(kUserPage, false, 1, 1, 1), code::kAsin);
    EXPECT_EQ(AdvancedRawCode(kUserPage, false, 2, 6, 2), code::kLn);  // shifted 255 shows the plain key
    EXPECT_EQ(AdvancedRawCode(kUserPage, false, 1, 2, 1), kNoFunction);
    EXPECT_EQ(AdvancedRawCode(kUserPage, false, 3, 1, 0), 30);
}

TEST_F(KeyboardLayouts, TappedCodesAreTranslatedForTheShownPage) {
    SetKeyboardPage(kProgrammerPage);
    // Row 7 is common to the pages, so the raw code is the same in both lookups.
    // TranslateKeypadCode makes the difference, and it depends on the page set beforehand.
    EXPECT_EQ(TranslateKeypadCode(AdvancedRawCode(KeyboardPage(), false, 7, 6, 0)), code::kIntAdd);
    SetKeyboardPage(0);
    EXPECT_EQ(TranslateKeypadCode(AdvancedRawCode(KeyboardPage(), false, 7, 6, 0)), code::kAdd);
    g_config.config5 |= config5_field::kCommaRadix;
    EXPECT_EQ(TranslateKeypadCode(AdvancedRawCode(KeyboardPage(), false, 7, 4, 0)), code::kComma);
    EXPECT_EQ(TranslateKeypadCode(AdvancedRawCode(KeyboardPage(), true, 6, 1, 0)), code::kStoreTwo);
}

TEST(MergedKeys, TheRpnEnterIsOneDoubleHeightKey) {
    // The key starts at row 6, column 2 and is two rows high and one column wide, so it also
    // covers row 7.
    const std::vector<MergedKey> enter{{6, 2, 2, 1}};
    EXPECT_EQ(FindMergedKeys(CommonRows(true, false)), enter);
    EXPECT_EQ(FindMergedKeys(CommonRows(true, true)), enter);
    EXPECT_TRUE(FindMergedKeys(CommonRows(false, false)).empty());
    EXPECT_TRUE(FindMergedKeys(CommonRows(false, true)).empty());
}

TEST(MergedKeys, SquaresAndPairsAreFoundOnceEach) {
    CommonTable table{};
    // Giving each cell a code of its own first means that only the cells set below can match a
    // neighbour.
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<FunctionCode>(100 + i);
    // A 2 x 2 block at rows 3-4, columns 1-2; a pair at row 5, columns 4-5;
    // a pair in column 6 is outside the scanned columns and stays single.
    table[0] = table[1] = table[6] = table[7] = 45;
    // The table starts at row 3 with six cells a row: 15 = (5 - 3) × 6 + 3, which is row 5, column
    // 4.
    table[15] = table[16] = 22;
    table[5] = table[11] = 7;
    // The order matters in this comparison. The square is listed once from its top left cell, not
    // again as the pairs inside it.
    const std::vector<MergedKey> expected{{3, 1, 2, 2}, {5, 4, 1, 2}};
    EXPECT_EQ(FindMergedKeys(table), expected);
}

TEST(KeyCategories, FollowTheCodeRanges) {
    // The ranges have exceptions: 21 and 26 belong to RegisterAndStack while 22 between them is
    // Standard, and 185 is a Clear code far from 29 and 37.
    const std::pair<FunctionCode, KeyCategory> cases[] = {
        {0, KeyCategory::Number},
        {17, KeyCategory::Number},
        {18, KeyCategory::Standard},
        {20, KeyCategory::Standard},
        {21, KeyCategory::RegisterAndStack},
        {26, KeyCategory::RegisterAndStack},
        {22, KeyCategory::Standard},
        {27, KeyCategory::FirstShift},
        {250, KeyCategory::FirstShift},
        {251, KeyCategory::SecondShift},
        {29, KeyCategory::Clear},
        {37, KeyCategory::Clear},
        {185, KeyCategory::Clear},
        {38, KeyCategory::RegisterAndStack},
        {53, KeyCategory::RegisterAndStack},
        {54, KeyCategory::Standard},
        {206, KeyCategory::RegisterAndStack},
        {208, KeyCategory::RegisterAndStack},
        {209, KeyCategory::Standard},
        {242, KeyCategory::RegisterAndStack},
        {249, KeyCategory::RegisterAndStack},
        {255, KeyCategory::Standard},
    };
    for (const auto& [code, category] : cases) EXPECT_EQ(CategoryOf(code), category) << code;
}

TEST_F(KeyboardLayouts, ShiftLevelsComeFromThePlainCells) {
    EXPECT_EQ(AdvancedShiftLevels(0, false), 1);
    EXPECT_EQ(AdvancedShiftLevels(0, true), 1);
    EXPECT_EQ(BasicShiftLevels(false), 0);
    EXPECT_EQ(BasicShiftLevels(true), 0);
    g_userKeys.keys[13] = code::kRightShift;  // the shifted layer does not count
    EXPECT_EQ(AdvancedShiftLevels(kUserPage, false), 1);
    // Index 3 is the plain cell at row 1, column 4. A right shift there raises the user page to 2
    // levels, while page 0 does not read the user keys and stays at 1.
    g_userKeys.keys[3] = code::kRightShift;
    EXPECT_EQ(AdvancedShiftLevels(kUserPage, false), 2);
    EXPECT_EQ(AdvancedShiftLevels(0, false), 1);

    const FunctionCode leftOnly[] = {1, 2, code::kLeftShift};
    const FunctionCode none[] = {1, 2, 3};
    EXPECT_EQ(ShiftLevelsOf(leftOnly), 1);
    EXPECT_EQ(ShiftLevelsOf(none), 0);
}

TEST_F(KeyboardLayouts, VisibleKeypadShiftLevelsFollowTheView) {
    SetKeyboardPage(kUserPage);
    g_userKeys.keys[0] = code::kRightShift;
    EXPECT_EQ(VisibleKeypadShiftLevels(), 2);
    // The page and the user key are unchanged, but the basic keypad has no shift key, so the level
    // drops to 0.
    SetViewMode(View::Basic);
    EXPECT_EQ(VisibleKeypadShiftLevels(), 0);
}

}  // namespace
}  // namespace tallix
