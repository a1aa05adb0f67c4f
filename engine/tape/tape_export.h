// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tape as a file keeps it: plain text, one line a calculation as the tape
// shows it, or CSV for a spreadsheet. The window's Save Tape As and
// tallix-cli's --tape-format write the same text.

#include <optional>
#include <string>
#include <string_view>

#include "engine/tape/tape.h"

namespace tallix {

enum class TapeFormat { Text, Csv };

// A line's parts, views into its text.
struct TapeLineParts {
    std::string_view expression;  // what was computed, without the arrow
    std::string_view result;      // the number as printed
    std::string_view label;       // the result's unit, word type or name; may be empty
};

TapeLineParts PartsOf(const TapeLine& line);

// The lines shown, oldest first. Text: each line and a newline. CSV (RFC
// 4180, CRLF line breaks): the header "expression,result,label,time", then a
// record a line; the time is the key's (empty for a line stored without it).
std::string TapeDocument(TapeFormat format);

// "text" or "csv".
std::optional<TapeFormat> TapeFormatNamed(std::string_view name);

}  // namespace tallix
