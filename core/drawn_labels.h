// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text a key's label glyph shows, taken from the function-code table's
// labels; the keypad draws it and the user guide prints it.

#include <string_view>

#include "core/function_codes.h"

namespace tallix {

struct DrawnLabel {
    std::string_view text;     // UTF-8, what the glyph shows
    bool integerMark = false;  // the small filled square of an integer twin
};

// Empty for codes outside 0..251.
DrawnLabel DrawnLabelOf(FunctionCode code);

}  // namespace tallix
