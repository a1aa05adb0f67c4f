// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/format.h"

#include "format/date_text.h"
#include "functions/word_type.h"

namespace tallix {

// Chooses the form of a value: date or time by its tag, then an integer form when the base is not
// decimal, then decimal. FormatValue takes the settings from the records through
// CurrentNumberFormat; the others are handed them.
NumberFormat CurrentNumberFormat() {
    return {ConfiguredDisplayFormat(), DisplayDigitsSetting(), CurrentBase(), DefaultWordType(),
            EntryFlag(entry_flag::kShowMode)};
}

FormattedText FormatNumber(double value, ValueTag tag, bool omitTrailingPoint, const NumberFormat& format) {
    if (format.base != NumberBase::Decimal) return FormatIntegerAs(value, tag, omitTrailingPoint, format);
    return FormatDecimalAs(value, format.format, format.show ? 0 : format.digits);
}

FormattedText FormatValueAs(double value, ValueTag tag, bool omitTrailingPoint, const NumberFormat& format) {
    // A date that cannot be shown still returns a result, with ok false, so it ends as an error
    // and never falls through to a decimal number.
    if (auto dateText = FormatDateTimeValue(value, tag)) return *std::move(dateText);
    return FormatNumber(value, tag, omitTrailingPoint, format);
}

FormattedText FormatValue(double value, ValueTag tag, bool omitTrailingPoint) {
    return FormatValueAs(value, tag, omitTrailingPoint, CurrentNumberFormat());
}

}  // namespace tallix
