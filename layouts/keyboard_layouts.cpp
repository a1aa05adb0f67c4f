// SPDX-License-Identifier: GPL-3.0-or-later
// The layout tables as compiled into the program, and the cell rules over them.

#include "layouts/keyboard_layouts.h"

#include <algorithm>

#include "core/records.h"

namespace tallix {
namespace {

// Pages 0..7; the "User" page is read from the user-key record.
constexpr std::array<PageLayers, kUserPage> kCompiledPages = {{
    {// General
     {54, 55, 56, 58, 66, 59, 166, 64, 65, 60, 61, 67},
     {209, 210, 211, 173, 184, 177, 212, 214, 215, 174, 175, 176}},
    {// Financial
     {69, 70, 71, 72, 73, 45, 36, 85, 79, 80, 81, 46},
     {77, 75, 76, 74, 83, 84, 78, 86, 88, 87, 82, 68}},
    {// Scientific
     {89, 90, 91, 95, 97, 98, 166, 64, 65, 96, 99, 100},
     {92, 93, 94, 104, 106, 108, 101, 102, 103, 105, 107, 109}},
    {// Statistical
     {118, 112, 113, 119, 117, 111, 37, 126, 121, 128, 124, 110},
     {120, 114, 115, 116, 123, 111, 37, 127, 122, 129, 125, 110}},
    {// Programmer
     {130, 131, 13, 14, 15, 134, 132, 133, 10, 11, 12, 135},
     {141, 140, 167, 169, 171, 137, 138, 139, 168, 170, 172, 136}},
    {// Conversion 1
     {142, 143, 218, 158, 157, 228, 217, 216, 145, 219, 144, 220},
     {146, 147, 224, 156, 159, 155, 221, 222, 149, 223, 148, 225}},
    {// Conversion 2
     {237, 163, 236, 235, 234, 160, 238, 161, 162, 233, 232, 231},
     {151, 150, 226, 240, 239, 165, 227, 153, 152, 230, 229, 164}},
    {// Date & Time
     {187, 188, 189, 191, 193, 195, 185, 205, 190, 192, 194, 196},
     {203, 204, 199, 201, 108, 198, 186, 58, 200, 202, 109, 197}},
}};

// Each common table is five rows of six codes, row-major, and equal neighbouring codes stand for
// one larger key.
constexpr CommonTable kCommonPlain = {30, 213, 27, 19, 18, 20, 47, 48, 7,  8,  9,   25, 49, 50, 4,
                                      5,  6,   24, 52, 42, 1,  2,  3,  23, 53, 206, 0,  16, 26, 22};
constexpr CommonTable kCommonShifted = {29, 31, 27, 56, 28, 57, 47, 48, 7,  8,  9,   25, 35, 51, 4,
                                        5,  6,  24, 45, 44, 1,  2,  3,  23, 46, 110, 0,  16, 26, 22};
// Code 21 fills column 2 of the last two rows, so FindMergedKeys reports {6, 2, 2, 1}: keypad row
// 6, column 2, two rows tall.
constexpr CommonTable kCommonRpnPlain = {33, 213, 27, 19, 18, 20, 38, 40, 7,  8,  9,  25, 43, 42,  4,
                                         5,  6,   24, 45, 21, 1,  2,  3,  23, 46, 21, 0,  16, 110, 22};
// Code 21 keeps the same two cells as in the plain RPN table, so the tall key does not change
// shape under shift.
constexpr CommonTable kCommonRpnShifted = {32, 34, 27, 56,  28, 57, 39, 41, 7,  8,   9,  25, 35, 44,  4,
                                           5,  6,  24, 207, 21, 1,  2,  3,  23, 208, 21, 0,  16, 111, 22};

constexpr BasicTable kBasic = {30, 56, 60, 19, 20, 31, 7,  8,  9, 25, 49, 4, 5,
                               6,  24, 53, 1,  2,  3,  23, 50, 0, 16, 26, 22};
constexpr BasicTable kBasicRpn = {33, 56, 60, 19, 20, 34, 7,  8,  9, 25, 42, 4, 5,
                                  6,  24, 45, 1,  2,  3,  23, 46, 0, 16, 21, 22};

// Turns 1-based cells into a row-major index: row 2, column 3 of six columns gives 1 * 6 + 2 = 8.
// It checks nothing, and row 0 would wrap to a huge size_t, so callers must bound the cell first.
size_t CellIndex(int row, int column, int columns) {
    const int index = (row - 1) * columns + (column - 1);
    return static_cast<size_t>(index);
}

bool InGrid(int row, int column, int rows, int columns) {
    return row >= 1 && row <= rows && column >= 1 && column <= columns;
}

}  // namespace

// Negative values also become page 0, which keeps the result a valid index for PageRows.
int ShownPage(int keyboardPage) { return keyboardPage >= 0 && keyboardPage < kPageCount ? keyboardPage : 0; }

// Returns a copy because the user page is assembled on each call; a caller holding one does not
// see later changes to the user keys.
PageLayers PageRows(int page) {
    page = ShownPage(page);
    if (page != kUserPage) return kCompiledPages[static_cast<size_t>(page)];
    PageLayers user{};
    // The user record holds both layers back to back: entries 0..11 are plain and 12..23 shifted.
    std::copy_n(g_userKeys.keys.begin(), kPageKeys, user.plain.begin());
    std::copy_n(g_userKeys.keys.begin() + kPageKeys, kPageKeys, user.shifted.begin());
    return user;
}

// The references point to constants of static storage, so callers may keep them.
const CommonTable& CommonRows(bool rpn, bool shifted) {
    if (rpn) return shifted ? kCommonRpnShifted : kCommonRpnPlain;
    return shifted ? kCommonShifted : kCommonPlain;
}

const BasicTable& BasicKeys(bool rpn) { return rpn ? kBasicRpn : kBasic; }

// Rows 1 and 2 come from the page, rows 3 to 7 from the common table. Unshifted and without RPN,
// row 5, column 3 is common row 3, index 14, which holds code 4. Cells outside the grid give
// kNoFunction. Any level above 0 selects the same shifted layer, so level 2 reads no codes of its
// own here.
FunctionCode AdvancedRawCode(int page, bool rpn, int row, int column, int shiftLevel) {
    if (!InGrid(row, column, kAdvancedRows, kAdvancedColumns)) return kNoFunction;
    if (row > kPageRows) {
        return CommonRows(rpn, shiftLevel > 0)[CellIndex(row - kPageRows, column, kAdvancedColumns)];
    }
    const PageLayers layers = PageRows(page);
    const size_t i = CellIndex(row, column, kAdvancedColumns);
    if (shiftLevel > 0 && layers.shifted[i] != kNoFunction) return layers.shifted[i];
    return layers.plain[i];
}

FunctionCode BasicRawCode(bool rpn, int row, int column) {
    if (!InGrid(row, column, kBasicRows, kBasicColumns)) return kNoFunction;
    return BasicKeys(rpn)[CellIndex(row, column, kBasicColumns)];
}

// The first matching test wins, so the order matters if a named code falls inside an earlier
// range. Codes that match none, including negative ones that are not named here, are Standard.
KeyCategory CategoryOf(FunctionCode c) {
    if (c >= 0 && c <= 17) return KeyCategory::Number;
    if ((c >= 29 && c <= 37) || c == code::kClearDates) return KeyCategory::Clear;
    if ((c >= 38 && c <= 53) || c == code::kEnter || c == code::kEquals || (c >= 206 && c <= 208) ||
        (c >= 242 && c <= 249)) {
        return KeyCategory::RegisterAndStack;
    }
    if (c == code::kShift || c == code::kLeftShift) return KeyCategory::FirstShift;
    if (c == code::kRightShift) return KeyCategory::SecondShift;
    return KeyCategory::Standard;
}

// Scans row by row and lets the first cell of a group claim the rest. A key grows to at most two
// cells each way, and a 2 by 2 key needs all four codes equal; otherwise a match below is
// preferred to one on the right.
std::vector<MergedKey> FindMergedKeys(const CommonTable& table) {
    constexpr int kColumns = kAdvancedColumns;
    std::array<bool, CommonTable{}.size()> covered{};
    auto at = [&](int r, int c) { return table[CellIndex(r, c, kColumns)]; };
    std::vector<MergedKey> merged;
    // Both loops stop one short of the edge because the body reads the cell below and the cell to
    // the right.
    for (int r = 1; r < kCommonRows; ++r) {
        for (int c = 1; c < kColumns; ++c) {
            // Without this skip, the right half of a 2 by 2 key would be reported again as a tall
            // key of its own.
            if (covered[CellIndex(r, c, kColumns)]) continue;
            const FunctionCode here = at(r, c);
            MergedKey key{r + kPageRows, c, 1, 1};
            if (here == at(r + 1, c)) {
                key.rows = 2;
                if (here == at(r, c + 1) && here == at(r + 1, c + 1)) key.columns = 2;
            } else if (here == at(r, c + 1)) {
                key.columns = 2;
            } else {
                continue;
            }
            for (int dr = 0; dr < key.rows; ++dr) {
                for (int dc = 0; dc < key.columns; ++dc) covered[CellIndex(r + dr, c + dc, kColumns)] = true;
            }
            merged.push_back(key);
        }
    }
    return merged;
}

// The right shift is tested first because it decides the answer even when a left shift is present
// too.
int ShiftLevelsOf(std::span<const FunctionCode> plainCodes) {
    auto holds = [&](FunctionCode c) { return std::find(plainCodes.begin(), plainCodes.end(), c) != plainCodes.end(); };
    if (holds(code::kRightShift)) return 2;
    if (holds(code::kShift) || holds(code::kLeftShift)) return 1;
    return 0;
}

// The page and the common rows are on screen together, so the larger count wins: a user page
// holding the right shift gives 2 whatever the common rows hold.
int AdvancedShiftLevels(int page, bool rpn) {
    const PageLayers layers = PageRows(page);
    const CommonTable& common = CommonRows(rpn, false);
    return std::max(ShiftLevelsOf(layers.plain), ShiftLevelsOf(common));
}

int BasicShiftLevels(bool rpn) { return ShiftLevelsOf(BasicKeys(rpn)); }

// Mode, view and page are read afresh on each call, so the result must be asked for again after
// any of them changes. Every view other than Advanced counts as Basic.
int VisibleKeypadShiftLevels() {
    const bool rpn = ModeFlag(mode_flag::kRpn);
    if (ViewMode() != View::Advanced) return BasicShiftLevels(rpn);
    return AdvancedShiftLevels(KeyboardPage(), rpn);
}

}  // namespace tallix
