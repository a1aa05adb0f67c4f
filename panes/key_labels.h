// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a function code's key label looks and how it is spoken, both taken
// from the function-code table's labels.

#include <QString>

#include "core/function_codes.h"

namespace tallix {

struct KeyLabel {
    QString text;              // what the glyph shows
    bool integerMark = false;  // the small filled square of an integer twin
};

KeyLabel KeyLabelOf(FunctionCode code);
// The name assistive technology speaks for a key ("sine", "square root").
QString SpokenName(FunctionCode code);

}  // namespace tallix
