// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/hardware_keys.h"

namespace tallix {

namespace {

// Turns a typed character into the function code to run. Digits and letters are worked out by
// range, so '7' gives code 7; the rest are looked up in a table of exact characters, and one found
// nowhere gives action None.
struct CharacterRow {
    char32_t character;
    FunctionCode code;
};

constexpr CharacterRow kCharacters[] = {
    {U'.', code::kPoint},    {U',', code::kPoint},    {U'=', code::kEquals},    {U'+', code::kAdd},
    {U'-', code::kSubtract}, {U'*', code::kMultiply}, {U'X', code::kMultiply},  {U'x', code::kMultiply},
    {U'/', code::kDivide},   {U'%', code::kPercent},  {U'(', code::kOpenParen}, {U')', code::kCloseParen},
    {U'S', code::kStore},    {U's', code::kStore},    {U'R', code::kRecall},    {U'r', code::kRecall},
    {U'^', code::kPower},
};

HardwareKey Run(FunctionCode code) { return {HardwareAction::Code, code}; }

}  // namespace

HardwareKey CharacterKey(char32_t c, bool decimalBase) {
    if (c >= U'0' && c <= U'9') return Run(static_cast<FunctionCode>(c - U'0'));
    // Comes before the hexadecimal ranges, which also hold E: in decimal it gives kEEX, in another
    // base it falls through to kHexA + 4.
    if ((c == U'E' || c == U'e') && decimalBase) return Run(code::kEEX);
    if (c >= U'A' && c <= U'F') return Run(code::kHexA + static_cast<FunctionCode>(c - U'A'));
    if (c >= U'a' && c <= U'f') return Run(code::kHexA + static_cast<FunctionCode>(c - U'a'));
    for (const CharacterRow& row : kCharacters) {
        if (row.character == c) return Run(row.code);
    }
    return {};
}

}  // namespace tallix
