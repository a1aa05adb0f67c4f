// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value as the tape prints it: the number as the display formats it, then
// the label the display draws beside it (unit, word type, result name).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/value_tags.h"

namespace tallix {

struct TapeValue {
    std::string number;  // "error" for a value that cannot be shown
    std::string label;   // may be empty
};

TapeValue FormatTapeValue(double value, ValueTag tag, uint16_t index);

// The number followed by its label.
std::string TapeValueText(double value, ValueTag tag, uint16_t index);

}  // namespace tallix
