// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tape/tape_value.h"

#include "core/records.h"
#include "engine/tape/singular_units.h"
#include "format/display_text.h"
#include "functions/units.h"

namespace tallix {

namespace {

bool IsDateOrTime(ValueTag tag) { return UnitCategory(tag) == static_cast<int>(UnitKind::DateTime); }

}  // namespace

TapeValue FormatTapeValue(double value, ValueTag tag, uint16_t index) {
    const DisplayLine line = ValueLine(value, tag, index, true, {}, CommaRadix());
    if (line.error) return {line.number, {}};
    TapeValue printed{line.number, line.label};
    // A whole number prints without the display's trailing radix point, as a
    // printing calculator prints it; a date's text is printed as it is, and
    // its label would only repeat what the text says.
    if (IsDateOrTime(tag)) {
        printed.label.clear();
    } else if (printed.number.size() > 1 && (printed.number.back() == '.' || printed.number.back() == ',')) {
        printed.number.pop_back();
    }
    // One of a unit reads in the singular: "1 foot", but "1.5 feet" and "1.0 feet".
    if (UnitCategory(tag) != 0 && (printed.number == "1" || printed.number == "-1")) {
        printed.label = SingularUnit(printed.label);
    }
    return printed;
}

std::string TapeValueText(double value, ValueTag tag, uint16_t index) {
    TapeValue printed = FormatTapeValue(value, tag, index);
    if (printed.label.empty()) return std::move(printed.number);
    printed.number += ' ';
    printed.number += printed.label;
    return std::move(printed.number);
}

}  // namespace tallix
