// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "core/code_rewrite.h"
#include "core/function_codes.h"
#include "core/records.h"
#include "core/value_tags.h"

namespace tallix {
namespace {

// Checks the lookup tables for function codes and value tags, and the functions that rewrite one
// code into another. The rewrites are tested one by one first: integer twins, register prefix
// forms, and the condition for integer mode. The last test runs them together through the keypad
// translation, where the configuration records and the keyboard page decide which of them apply.
// Expected codes are often written as plain numbers, so renumbering a code fails here.
TEST(FunctionCodes, TableRowsAreInCodeOrderWithUniqueNames) {
    std::set<std::string_view> names;
    for (int c = 0; c < kFunctionCodeCount; ++c) {
        const FunctionCodeInfo& row = kFunctionCodes[static_cast<size_t>(c)];
        EXPECT_EQ(row.code, c);
        EXPECT_FALSE(row.label.empty()) << c;
        // Names and aliases go into one set, so an alias may not repeat another key's name either.
        // An empty alias means the key has none, and is left out.
        EXPECT_TRUE(names.insert(row.keyName).second) << "duplicate key name " << row.keyName;
        if (!row.keyAlias.empty()) {
            EXPECT_TRUE(names.insert(row.keyAlias).second) << row.keyAlias;
        }
    }
    EXPECT_EQ(FindFunctionCode(-1), nullptr);
    // Codes past the end of the table give a null pointer, as negative ones do.
    EXPECT_EQ(FindFunctionCode(252), nullptr);
    EXPECT_EQ(FindFunctionCode(255), nullptr);
    EXPECT_EQ(FindFunctionCode(code::kSin)->label, "sin");
    EXPECT_EQ(CodeGroupName(FindFunctionCode(code::kIntAdd)->group), "integer variant, binary operator");
}

TEST(ValueTags, NamesAndKindsComeFromTheTable) {
    EXPECT_EQ(TagName(tag::kError), "error");
    EXPECT_EQ(TagName(1921), "fl. oz");
    EXPECT_EQ(TagName(3600), "Avogadro's number, NA");
    EXPECT_FALSE(TagName(0).has_value());
    EXPECT_FALSE(TagName(1812).has_value());
    EXPECT_EQ(TagKind(1903), UnitKind::Length);
    EXPECT_EQ(TagKind(1950), UnitKind::Volume);
    EXPECT_EQ(TagKind(tag::kHms), UnitKind::TimeUnit);
    EXPECT_EQ(TagKind(tag::kDateTime), UnitKind::DateTime);
    EXPECT_EQ(TagKind(tag::kS16), UnitKind::WordType);
    EXPECT_EQ(TagKind(tag::kCFj), UnitKind::None);

    EXPECT_FALSE(TagName(3633).has_value());
    // Even the largest 16-bit tag gets an answer, no name and kind None, rather than a read
    // outside the table.
    EXPECT_FALSE(TagName(0xFFFF).has_value());
    EXPECT_EQ(TagKind(0xFFFF), UnitKind::None);

    std::set<ValueTag> seen;
    for (const TagInfo& info : kNamedTags) {
        EXPECT_TRUE(seen.insert(info.tag).second) << info.tag;
        EXPECT_EQ(TagName(info.tag), info.name) << info.tag;
        // The category is cast straight to UnitKind, so the numbers in the table have to follow
        // the order of that enumeration.
        EXPECT_EQ(TagKind(info.tag), static_cast<UnitKind>(info.category)) << info.tag;
    }
}

// A code and what IntegerTwin has to return for it; the two are equal where the code stays as it
// is.
struct RewriteCase {
    FunctionCode in;
    FunctionCode twin;
};

TEST(CodeRewrite, IntegerTwinsAndNothingElse) {
    // Code 178 is itself the twin of 19 and maps to itself, so applying the rewrite twice does no
    // harm.
    const RewriteCase cases[] = {{19, 178}, {57, 179}, {22, 180}, {23, 181}, {24, 182},
                                 {25, 183}, {50, 242}, {51, 243}, {21, 21},  {178, 178}};
    for (const RewriteCase& c : cases) EXPECT_EQ(IntegerTwin(c.in), c.twin) << c.in;
    for (FunctionCode c = 0; c < kFunctionCodeCount; ++c) {
        // The eight codes with a twin, the same as in the table above. A new twin has to be added
        // in both places.
        if (c == 19 || c == 57 || (c >= 22 && c <= 25) || c == 50 || c == 51) continue;
        EXPECT_EQ(IntegerTwin(c), c);
    }
}

TEST(CodeRewrite, RegisterPrefixFormsAndTheirOperations) {
    EXPECT_EQ(RegisterPrefixForm(code::kStore, false), 244);
    EXPECT_EQ(RegisterPrefixForm(code::kStore, true), 245);
    EXPECT_EQ(RegisterPrefixForm(code::kRecall, false), 246);
    EXPECT_EQ(RegisterPrefixForm(code::kRecall, true), 247);
    EXPECT_EQ(RegisterPrefixForm(code::kExchange, false), 248);
    EXPECT_EQ(RegisterPrefixForm(code::kExchange, true), 249);
    EXPECT_EQ(RegisterPrefixForm(code::kSin, true), code::kSin);
    for (FunctionCode c : {244, 245}) EXPECT_EQ(PrefixOperation(c), code::kStore);
    for (FunctionCode c : {246, 247}) EXPECT_EQ(PrefixOperation(c), code::kRecall);
    for (FunctionCode c : {248, 249}) EXPECT_EQ(PrefixOperation(c), code::kExchange);
    // 243 lies just below the prefix forms, which run from 244 to 249, and comes back unchanged.
    EXPECT_EQ(PrefixOperation(243), 243);
    EXPECT_EQ(SpaceToEnter(code::kSpace), code::kEnter);
    EXPECT_EQ(SpaceToEnter(code::kEnter), code::kEnter);
}

// Each step changes one condition and the state carries over, so the order matters. The programmer
// page is enough by itself in the advanced view; the user page also needs its bit in config4. That
// bit is still set at the end, where page 0 shows that it counts for the user page alone.
TEST(CodeRewrite, IntegerModeNeedsTheAdvancedViewAndAnIntegerPage) {
    ResetAllRecords();
    SetKeyboardPage(kProgrammerPage);
    EXPECT_TRUE(IsIntegerMode());
    SetViewMode(View::Basic);
    EXPECT_FALSE(IsIntegerMode());
    SetViewMode(View::Advanced);
    SetKeyboardPage(kUserPage);
    EXPECT_FALSE(IsIntegerMode());
    g_config.config4 |= config4_field::kIntegerUserKeys;
    EXPECT_TRUE(IsIntegerMode());
    SetKeyboardPage(0);
    EXPECT_FALSE(IsIntegerMode());
}

}  // namespace
}  // namespace tallix

namespace tallix {
namespace {

// The settings build up from step to step. The point becomes a comma only once the comma radix is
// set; store takes its two-digit form while a hundred registers are configured, and recall the
// one-digit form once that bit is cleared. Add stays itself until the programmer page turns
// integer mode on.
TEST(CodeRewrite, KeypadTranslationChainsCommaTwinAndPrefix) {
    ResetAllRecords();
    EXPECT_EQ(TranslateKeypadCode(code::kPoint), code::kPoint);
    g_config.config5 |= config5_field::kCommaRadix;
    EXPECT_EQ(TranslateKeypadCode(code::kPoint), code::kComma);
    EXPECT_EQ(TranslateKeypadCode(code::kStore), code::kStoreTwo);
    // The ~ works on an int, so the cast brings the mask back to the 16 bits of the field.
    g_config.config2 &= static_cast<uint16_t>(~config2_field::kHundredRegisters);
    EXPECT_EQ(TranslateKeypadCode(code::kRecall), code::kRecallOne);
    EXPECT_EQ(TranslateKeypadCode(code::kAdd), code::kAdd);
    SetKeyboardPage(kProgrammerPage);
    EXPECT_EQ(TranslateKeypadCode(code::kAdd), code::kIntAdd);
}

}  // namespace
}  // namespace tallix
