// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tape/tape_export.h"

#include <array>

namespace tallix {

namespace {

// Builds the tape's shown lines into one string, either verbatim or as CSV records. For CSV, each
// line is cut at its stored offsets into views, which are quoted where needed and appended to the
// output, so the line's text must outlive its record.
constexpr std::string_view kCsvBreak = "\r\n";

// A field quoted when it holds a comma, a quote or a line break, its quotes doubled.
void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendCsvRecord(std::string& out, const std::array<std::string_view, 4>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        AppendCsvField(out, fields[i]);
    }
    out += kCsvBreak;
}

// Only an arrow at the very end is cut; one inside the expression stays, and text without one
// comes back whole.
std::string_view WithoutArrow(std::string_view text) {
    for (std::string_view arrow : {kTapeGives, kTapeStores, kTapeBecomes}) {
        if (text.ends_with(arrow)) return text.substr(0, text.size() - arrow.size());
    }
    return text;
}

}  // namespace

TapeLineParts PartsOf(const TapeLine& line) {
    const std::string_view text = line.text;
    std::string_view result = text.substr(line.resultAt, line.labelAt - line.resultAt);
    // The slice up to the label can end in the space separating the two. Without a label, labelAt
    // is the text's length: "2 + 3 = 5" has offsets 8 and 9, giving "2 + 3", "5" and an empty
    // label.
    if (result.ends_with(' ')) result.remove_suffix(1);
    return {WithoutArrow(text.substr(0, line.resultAt)), result, text.substr(line.labelAt)};
}

std::string TapeDocument(TapeFormat format) {
    std::string out;
    if (format == TapeFormat::Csv) AppendCsvRecord(out, {"expression", "result", "label", "time"});
    for (size_t i = 0; i < TapeSize(); ++i) {
        const TapeLine& line = TapeLineAt(i);
        if (format == TapeFormat::Text) {
            out += line.text;
            out += '\n';
            continue;
        }
        const TapeLineParts parts = PartsOf(line);
        // Held in a named string because the record takes only a view of it.
        const std::string time = line.time ? platform::IsoTimeText(*line.time) : std::string();
        AppendCsvRecord(out, {parts.expression, parts.result, parts.label, time});
    }
    return out;
}

std::optional<TapeFormat> TapeFormatNamed(std::string_view name) {
    if (name == "text") return TapeFormat::Text;
    if (name == "csv") return TapeFormat::Csv;
    return std::nullopt;
}

}  // namespace tallix
