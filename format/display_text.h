// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of one display line, composed once for every front end: the label
// at the left (the line's fixed label, the tag's name with the cash-flow
// number and count) and the decorated number at the right. The display pane
// draws the two parts; tallix-cli prints them joined, so the two can never
// disagree about what a line says.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/value_tags.h"

namespace tallix {

struct DisplayLine {
    bool error = false;  // the value cannot be shown: "error" alone, without a label
    std::string label;   // the fixed label followed by the tag's label; may be empty
    std::string number;  // the decorated number text, or "error"
};

// The tag's part of a line label: its name (a square written as the keys
// write it, "sum x²" for the stored "sum x2"); for a cash flow (CFj) or its count
// (Nj) while cash flows exist, the flow's number, and for a flow counted more
// than once " x" and the count. Empty for a tag without a name.
std::string TagLabel(ValueTag tag, uint16_t secondTag);

// A value formatted with its tag and decorated for a line.
DisplayLine ValueLine(double value, ValueTag tag, uint16_t secondTag, bool omitTrailingPoint,
                      std::string_view fixedLabel, bool commaRadix);
// Text that is already a number text (the entry being typed), decorated for a line.
DisplayLine TextLine(std::string_view text, ValueTag tag, uint16_t secondTag, std::string_view fixedLabel,
                     bool commaRadix);
// Stack level `level` as the main display draws it: level 0 shows the entry
// text while a number is being typed.
DisplayLine StackLine(int level, std::string_view fixedLabel, bool commaRadix);

// The fixed label of stack line `level` in a display of more than one line
// ("X: ", "Y: ", "Z: ", "T: ", then the level number counted from 1).
std::string StackLineLabel(int level);

// The line as one row of text: the label, one space, the number; "error" alone.
std::string LineText(const DisplayLine& line);

}  // namespace tallix
