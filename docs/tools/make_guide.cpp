// Writes the user guide from its hand-written template, filling in the key
// tables from the keyboard layouts and the function names, so that the guide
// lists exactly the keys the keypad draws:
//   make_guide TEMPLATE OUTPUT VERSION
// A marker <!-- keys WHICH --> is replaced by the table of WHICH: "page N"
// (N 0..8), "common", "common rpn", "basic" or "basic rpn"; @VERSION@ by the
// version. An unknown marker, or a table the template never places, fails.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drawn_labels.h"
#include "engine/function_names.h"
#include "engine/records.h"
#include "panes/layouts/keyboard_layouts.h"

namespace tallix {
namespace {

struct Key {
    FunctionCode plain;
    FunctionCode shifted;  // kNoFunction when the key has no shifted function of its own
};

// Works character by character, so the ampersand of an inserted entity is not escaped again.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Builds one row of label, name and description. Only those three texts are escaped, since the
// markup around them must reach the guide as it is.
std::string Row(FunctionCode code, bool shifted) {
    const FunctionName* name = FindFunctionName(code);
    const DrawnLabel label = DrawnLabelOf(code);
    std::string row = shifted ? "<tr class=\"shifted\"><td class=\"label\"><span class=\"shift\" title=\"shifted\">&#x21E7;</span> "
                              : "<tr><td class=\"label\">";
    row += Escaped(label.text);
    if (label.integerMark) row += "<span class=\"intmark\">&#x25AA;</span>";
    row += "</td><td>" + Escaped(name->name) + "</td><td>" + Escaped(name->does) + "</td></tr>\n";
    return row;
}

std::string Table(const std::vector<Key>& keys) {
    std::string rows;
    for (const Key& key : keys) {
        if (key.plain != kNoFunction) rows += Row(key.plain, false);
        // A shifted row is left out when it would repeat the plain function or is a shift key. A
        // key without a plain function can still contribute its shifted row.
        if (key.shifted != kNoFunction && key.shifted != key.plain && !IsShiftKey(key.shifted)) {
            rows += Row(key.shifted, true);
        }
    }
    if (rows.empty()) return "<p class=\"nokeys\">No key of this page has a function yet.</p>\n";
    return "<table class=\"keys\">\n<thead><tr><th>Key</th><th>Function</th><th>What it does</th></tr></thead>\n"
           "<tbody>\n" + rows + "</tbody>\n</table>\n";
}

std::vector<Key> PageKeys(int page) {
    const PageLayers layers = PageRows(page);
    std::vector<Key> keys;
    // The two layers are paired by index, so both must list their cells in the same order.
    for (size_t i = 0; i < layers.plain.size(); ++i) keys.push_back({layers.plain[i], layers.shifted[i]});
    return keys;
}

// A key spanning several cells is listed once, at its first cell.
std::vector<Key> CommonKeys(bool rpn) {
    const CommonTable& plain = CommonRows(rpn, false);
    const CommonTable& shifted = CommonRows(rpn, true);
    std::vector<bool> covered(plain.size(), false);
    // Merged keys are looked up in the plain table only; the cells they cover are dropped from the
    // shifted layer as well.
    for (const MergedKey& merged : FindMergedKeys(plain)) {
        for (int r = 0; r < merged.rows; ++r) {
            for (int c = 0; c < merged.columns; ++c) {
                if (r == 0 && c == 0) continue;
                // Merged positions count from 1 and include the page rows above this table. A key
                // at row kPageRows + 2, column 3, two rows high and one column wide, has its first
                // cell at index kAdvancedColumns + 2 and covers 2 * kAdvancedColumns + 2.
                covered[static_cast<size_t>((merged.row - kPageRows - 1 + r) * kAdvancedColumns + merged.column - 1 + c)] = true;
            }
        }
    }
    std::vector<Key> keys;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (!covered[i]) keys.push_back({plain[i], shifted[i]});
    }
    return keys;
}

std::vector<Key> BasicKeysOf(bool rpn) {
    std::vector<Key> keys;
    // With no shifted code, Table gives such a key one row at most.
    for (FunctionCode code : BasicKeys(rpn)) keys.push_back({code, kNoFunction});
    return keys;
}

// The map's keys are the exact words a marker carries, so a table added here also needs a marker
// in the template, or Fill fails.
std::map<std::string, std::string> Tables() {
    SetUserKeyDefaults();
    std::map<std::string, std::string> tables;
    for (int page = 0; page < kPageCount; ++page) tables["page " + std::to_string(page)] = Table(PageKeys(page));
    tables["common"] = Table(CommonKeys(false));
    tables["common rpn"] = Table(CommonKeys(true));
    tables["basic"] = Table(BasicKeysOf(false));
    tables["basic rpn"] = Table(BasicKeysOf(true));
    return tables;
}

std::optional<std::string> Fill(const std::string& text, const std::string& version) {
    std::map<std::string, std::string> tables = Tables();
    std::map<std::string, int> placed;
    std::string out;
    constexpr std::string_view kOpen = "<!-- keys ";
    constexpr std::string_view kClose = " -->";
    size_t from = 0;
    for (size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, from)) {
        const size_t end = text.find(kClose, at);
        // A marker that is never closed ends the search, and the text from there on is copied
        // unchanged.
        if (end == std::string::npos) break;
        // With a marker for "basic" at offset 1, the name starts at 11 and `end` is 16, so 5
        // characters are taken and `from` becomes 20.
        const std::string which = text.substr(at + kOpen.size(), end - at - kOpen.size());
        const auto table = tables.find(which);
        if (table == tables.end()) {
            std::cerr << "make_guide: unknown key table '" << which << "'\n";
            return std::nullopt;
        }
        out += text.substr(from, at - from) + table->second;
        ++placed[which];
        from = end + kClose.size();
    }
    out += text.substr(from);
    // Only presence is checked, so a template may place the same table more than once.
    for (const auto& [which, table] : tables) {
        if (!placed.contains(which)) {
            std::cerr << "make_guide: the template never places the key table '" << which << "'\n";
            return std::nullopt;
        }
    }
    constexpr std::string_view kVersion = "@VERSION@";
    // The search goes on behind the inserted version, so a version that itself contained the
    // placeholder could not keep the loop running.
    for (size_t at = out.find(kVersion); at != std::string::npos; at = out.find(kVersion, at + version.size())) {
        out.replace(at, kVersion.size(), version);
    }
    return out;
}

}  // namespace
}  // namespace tallix

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_guide TEMPLATE OUTPUT VERSION\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "make_guide: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The guide is complete in memory before an output file is opened, so a template error leaves
    // an existing guide as it was.
    const std::optional<std::string> guide = tallix::Fill(text.str(), argv[3]);
    if (!guide) return 1;
    const std::string partial = std::string(argv[2]) + ".part";
    {
        // The enclosing block closes this stream before the file is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << *guide;
        // The stream keeps its error state, so this one test also catches a failed open or an
        // earlier failed write, and the rename is then not reached.
        if (!out.flush()) {
            std::cerr << "make_guide: cannot write " << partial << "\n";
            return 1;
        }
    }
    // Renamed into place, so an interrupted build never leaves half a guide.
    return std::rename(partial.c_str(), argv[2]) == 0 ? 0 : 1;
}
