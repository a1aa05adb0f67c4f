// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reader of RFC 4180 CSV for the tests, written from the RFC's grammar and
// not from the program's writer: records end at CRLF; a field in double
// quotes may hold commas, CRLF and doubled quotes. A text that breaks the
// grammar gives nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::testing {

using CsvRecord = std::vector<std::string>;

inline std::optional<std::vector<CsvRecord>> ReadCsv(std::string_view text) {
    std::vector<CsvRecord> records;
    size_t at = 0;
    while (at < text.size()) {
        CsvRecord record;
        for (;;) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                ++at;
                for (;;) {
                    if (at >= text.size()) return std::nullopt;  // an unclosed quote
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    field += text[at++];
                }
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
                    if (text[at] == '"') return std::nullopt;  // a quote inside an unquoted field
                    field += text[at++];
                }
            }
            record.push_back(std::move(field));
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            if (text.substr(at, 2) == "\r\n") {
                at += 2;
                break;
            }
            if (at >= text.size()) break;
            return std::nullopt;  // a bare CR or LF, or text after a closing quote
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace tallix::testing
