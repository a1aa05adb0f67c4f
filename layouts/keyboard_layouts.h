// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which function sits on which key: the compiled page, common-row and Basic
// tables, the user page, and the rules that turn a cell into a code. Plain
// data over the global records, so the CLI resolves keys exactly as the
// keypad does.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/function_codes.h"
#include "core/records.h"

namespace tallix {

inline constexpr int kAdvancedRows = 7;
inline constexpr int kAdvancedColumns = 6;
inline constexpr int kPageRows = 2;
inline constexpr int kCommonRows = kAdvancedRows - kPageRows;
inline constexpr int kBasicRows = 5;
inline constexpr int kBasicColumns = 5;
inline constexpr int kPageKeys = kPageRows * kAdvancedColumns;
inline constexpr int kCommonKeys = kCommonRows * kAdvancedColumns;
inline constexpr int kBasicKeys = kBasicRows * kBasicColumns;

using PageTable = std::array<FunctionCode, kPageKeys>;
using CommonTable = std::array<FunctionCode, kCommonKeys>;
using BasicTable = std::array<FunctionCode, kBasicKeys>;

// The two page rows of one keyboard page, each layer row-major.
struct PageLayers {
    PageTable plain;
    PageTable shifted;
};

// The pages' names as the page list shows them, page 0 first.
inline constexpr std::array<std::string_view, kPageCount> kPageNames = {"General",      "Financial",   "Scientific",
                                                                        "Statistical",  "Programmer",  "Conversion 1",
                                                                        "Conversion 2", "Date & Time", "User"};

// The page a raw keyboardPage value shows: 9 and above read as "General".
int ShownPage(int keyboardPage);
// The rows of page 0..8; the "User" page comes from the user-key record.
PageLayers PageRows(int page);
const CommonTable& CommonRows(bool rpn, bool shifted);
const BasicTable& BasicKeys(bool rpn);

// Untranslated code of a cell, rows and columns counted from 1. A shifted
// page key holding no function shows its plain one; the common rows and the
// Basic keypad have no such fallback.
FunctionCode AdvancedRawCode(int page, bool rpn, int row, int column, int shiftLevel);
FunctionCode BasicRawCode(bool rpn, int row, int column);

// The colour group of a key.
enum class KeyCategory : uint8_t {
    Standard = 0,
    FirstShift = 1,
    SecondShift = 2,
    Number = 3,
    RegisterAndStack = 4,
    Clear = 5,
};
inline constexpr int kKeyCategoryCount = 6;
KeyCategory CategoryOf(FunctionCode code);

// A key spanning several cells of the common rows; row and column are its
// first cell in keypad numbering (rows 3..7).
struct MergedKey {
    int row;
    int column;
    int rows;
    int columns;
    bool operator==(const MergedKey&) const = default;
};
std::vector<MergedKey> FindMergedKeys(const CommonTable& table);

// Shift planes a keypad offers, from its plain cells: 2 when any holds the
// right shift, 1 when any holds the shift or left shift, else 0.
int ShiftLevelsOf(std::span<const FunctionCode> plainCodes);
int AdvancedShiftLevels(int page, bool rpn);
int BasicShiftLevels(bool rpn);
// The shift planes of the keypad the current view shows, as the frame copies
// them into viewFlags.
int VisibleKeypadShiftLevels();

}  // namespace tallix
