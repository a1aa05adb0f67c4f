// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the user guide from its hand-written template, filling in the key
// tables from the keyboard layouts and the function names, so that the guide
// lists exactly the keys the keypad draws:
//   make_guide TEMPLATE OUTPUT VERSION
// A marker <!-- keys WHICH --> is replaced by the table of WHICH: "page N"
// (N 0..8), "lower rows" (the keys below the pages and the Basic keypad's, in
// one table that says where each is), "on no page" (the functions that no
// keypad shows: the User page and tallix-cli reach them) or "constants" (the
// physical constants with their values and units); <!-- contents --> by the
// table of contents, made from the h2 and h3 headings; @VERSION@ by the
// version. An unknown marker, or a table the template never places, fails.
// Every section after the contents ends with a link back to them.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/drawn_labels.h"
#include "core/function_names.h"
#include "core/records.h"
#include "core/value_tags.h"
#include "functions/physical_constants.h"
#include "layouts/keyboard_layouts.h"
#include "numeric/decimal_digits.h"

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

std::string Row(FunctionCode code, bool shifted, const std::string& where) {
    const FunctionName* name = FindFunctionName(code);
    const DrawnLabel label = DrawnLabelOf(code);
    std::string row =
        shifted ? "<tr class=\"shifted\"><td class=\"label\"><span class=\"shift\" title=\"shifted\">&#x21E7;</span> "
                : "<tr><td class=\"label\">";
    row += Escaped(label.text);
    if (label.integerMark) row += "<span class=\"intmark\">&#x25AA;</span>";
    row += "</td><td>" + Escaped(name->name) + "</td><td>" + Escaped(name->does) + "</td>";
    if (!where.empty()) row += "<td>" + where + "</td>";
    return row + "</tr>\n";
}

constexpr std::string_view kTableHead =
    "<table class=\"keys\">\n<thead><tr><th>Key</th><th>Function</th><th>What it does</th>";

bool HasShiftedRow(const Key& key) {
    return key.shifted != kNoFunction && key.shifted != key.plain && !IsShiftKey(key.shifted);
}

std::string Table(const std::vector<Key>& keys) {
    std::string rows;
    for (const Key& key : keys) {
        if (key.plain != kNoFunction) rows += Row(key.plain, false, {});
        if (HasShiftedRow(key)) rows += Row(key.shifted, true, {});
    }
    if (rows.empty()) return "<p class=\"nokeys\">No key of this page has a function yet.</p>\n";
    return std::string(kTableHead) + "</tr></thead>\n<tbody>\n" + rows + "</tbody>\n</table>\n";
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
    for (const MergedKey& merged : FindMergedKeys(plain)) {
        for (int r = 0; r < merged.rows; ++r) {
            for (int c = 0; c < merged.columns; ++c) {
                if (r == 0 && c == 0) continue;
                const int cell = (merged.row - kPageRows - 1 + r) * kAdvancedColumns + merged.column - 1 + c;
                covered[static_cast<size_t>(cell)] = true;
            }
        }
    }
    std::vector<Key> keys;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (!covered[i]) keys.push_back({plain[i], shifted[i]});
    }
    return keys;
}

// The four keypads that share the lower rows: the Advanced one below its
// page, and the Basic one, each in the infix methods and in RPN.
enum Keypad { kAdvancedInfix, kAdvancedRpn, kBasicInfix, kBasicRpn, kKeypadCount };
using KeypadSet = std::array<bool, kKeypadCount>;

// Where a key of the lower rows is, in words; empty when it is on all four.
std::string WhereText(const KeypadSet& on) {
    static constexpr const char* kNames[] = {"Advanced in Simple and Precedence", "Advanced in RPN",
                                             "Basic in Simple and Precedence", "Basic in RPN"};
    const bool advanced = on[kAdvancedInfix] || on[kAdvancedRpn];
    const bool basic = on[kBasicInfix] || on[kBasicRpn];
    const bool infix = on[kAdvancedInfix] || on[kBasicInfix];
    const bool rpn = on[kAdvancedRpn] || on[kBasicRpn];
    const KeypadSet product = {advanced && infix, advanced && rpn, basic && infix, basic && rpn};
    if (product == on) {
        const std::string keypads = advanced && basic ? "" : advanced ? "Advanced" : "Basic";
        const std::string methods = infix && rpn ? "" : infix ? "Simple and Precedence" : "RPN";
        if (keypads.empty() || methods.empty()) return keypads + methods;
        return keypads + " in " + methods;
    }
    if (std::count(on.begin(), on.end(), true) == kKeypadCount - 1) {
        return "all but " + std::string(kNames[std::find(on.begin(), on.end(), false) - on.begin()]);
    }
    std::string text;
    for (int k = 0; k < kKeypadCount; ++k) {
        if (on[k]) text += (text.empty() ? "" : "; ") + std::string(kNames[k]);
    }
    return text;
}

// The lower rows of the Advanced keypad and the keys of the Basic one, each
// key once, in the order the Advanced keypad in the infix methods shows them.
std::string LowerRowsTable() {
    struct Entry {
        FunctionCode code;
        bool shifted;
        KeypadSet on{};
    };
    std::vector<Entry> entries;
    const auto add = [&](FunctionCode code, bool shifted, Keypad keypad) {
        if (code == kNoFunction) return;
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.code == code && e.shifted == shifted; });
        if (it == entries.end()) it = entries.insert(entries.end(), {code, shifted, {}});
        it->on[keypad] = true;
    };
    for (bool rpn : {false, true}) {
        for (const Key& key : CommonKeys(rpn)) {
            add(key.plain, false, rpn ? kAdvancedRpn : kAdvancedInfix);
            if (HasShiftedRow(key)) add(key.shifted, true, rpn ? kAdvancedRpn : kAdvancedInfix);
        }
        for (FunctionCode code : BasicKeys(rpn)) add(code, false, rpn ? kBasicRpn : kBasicInfix);
    }
    std::string rows;
    for (const Entry& entry : entries) rows += Row(entry.code, entry.shifted, WhereText(entry.on));
    return std::string(kTableHead) + "<th>Only on</th></tr></thead>\n<tbody>\n" + rows + "</tbody>\n</table>\n";
}

// The functions that neither a page nor the lower rows nor the Basic keypad
// shows, each plain, in code order.
std::string OnNoPageTable() {
    std::array<bool, kFunctionCodeCount> shown{};
    const auto show = [&](FunctionCode code) {
        if (code >= 0 && code < kFunctionCodeCount) shown[static_cast<size_t>(code)] = true;
    };
    for (int page = 0; page < kPageCount; ++page) {
        for (const Key& key : PageKeys(page)) {
            show(key.plain);
            show(key.shifted);
        }
    }
    for (bool rpn : {false, true}) {
        for (const Key& key : CommonKeys(rpn)) {
            show(key.plain);
            show(key.shifted);
        }
        for (FunctionCode code : BasicKeys(rpn)) show(code);
    }
    std::vector<Key> keys;
    for (FunctionCode code = 0; code < kFunctionCodeCount; ++code) {
        if (!shown[static_cast<size_t>(code)] && !IsShiftKey(code) && !FindFunctionName(code)->name.empty()) {
            keys.push_back({code, kNoFunction});
        }
    }
    return Table(keys);
}

// A value as the display shows it in Standard, at most 12 significant
// digits, with a power of ten written out where the display would use one.
std::string ValueText(double value) {
    const DecimalDigits d = RoundDigitString(ShortestDigits(value), 12);
    const std::string digits(d.Digits());
    std::string text = d.negative ? "&minus;" : "";
    if (d.exponent > 12 || d.exponent < -2) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const int power = d.exponent - 1;
        return text + " &times; 10<sup>" + (power < 0 ? "&minus;" : "") + std::to_string(std::abs(power)) + "</sup>";
    }
    if (d.exponent <= 0) return text + "0." + std::string(static_cast<size_t>(-d.exponent), '0') + digits;
    const size_t whole = static_cast<size_t>(d.exponent);
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string ConstantsTable() {
    std::string rows;
    for (const PhysicalConstant& constant : kPhysicalConstants) {
        rows += "<tr><td>" + Escaped(TagName(constant.name).value_or("")) + "</td><td>" + ValueText(constant.value) +
                "</td><td>" + Escaped(constant.unitText) + "</td></tr>\n";
    }
    return "<table class=\"constants\">\n<thead><tr><th>Constant</th><th>Value</th><th>Unit</th></tr></thead>\n"
           "<tbody>\n" +
           rows + "</tbody>\n</table>\n";
}

std::map<std::string, std::string> Tables() {
    SetUserKeyDefaults();
    std::map<std::string, std::string> tables;
    for (int page = 0; page < kPageCount; ++page) tables["page " + std::to_string(page)] = Table(PageKeys(page));
    tables["lower rows"] = LowerRowsTable();
    tables["on no page"] = OnNoPageTable();
    tables["constants"] = ConstantsTable();
    return tables;
}

// The table of contents: each h2 with the h3 headings under it.
std::string Contents(const std::string& text) {
    static const std::regex heading("<h([23]) id=\"([^\"]+)\">(.*?)</h[23]>");
    std::string list = "<nav id=\"contents\">\n<ul>\n";
    bool inSection = false, inSub = false;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heading); it != std::sregex_iterator(); ++it) {
        const std::string item = "<li><a href=\"#" + (*it)[2].str() + "\">" + (*it)[3].str() + "</a>";
        if ((*it)[1] == "2") {
            if (inSub) list += "</li>\n</ul>";
            if (inSection) list += "</li>\n";
            list += item;
            inSection = true;
            inSub = false;
        } else {
            list += inSub ? "</li>\n" : "\n<ul>\n";
            list += item;
            inSub = true;
        }
    }
    if (inSub) list += "</li>\n</ul>";
    if (inSection) list += "</li>\n";
    return list + "</ul>\n</nav>\n";
}

// A link back to the contents at the end of every section that follows them.
std::string WithLinksBack(const std::string& text) {
    constexpr std::string_view kBack = "<p class=\"back\"><a href=\"#contents\">&uarr; Contents</a></p>\n";
    std::string out;
    const size_t contents = text.find("</nav>");
    size_t from = 0;
    for (size_t at = text.find("<h2 ", contents); at != std::string::npos; at = text.find("<h2 ", at + 1)) {
        const size_t previous = text.rfind("<h2 ", at - 1);
        if (previous != std::string::npos && previous > contents) {
            out += text.substr(from, at - from);
            out += kBack;
            from = at;
        }
    }
    const size_t end = text.rfind("</body>");
    out += text.substr(from, end - from);
    out += kBack;
    return out + text.substr(end);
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
        if (end == std::string::npos) break;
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
    for (const auto& [which, table] : tables) {
        if (!placed.contains(which)) {
            std::cerr << "make_guide: the template never places the key table '" << which << "'\n";
            return std::nullopt;
        }
    }
    constexpr std::string_view kContents = "<!-- contents -->";
    const size_t contentsAt = out.find(kContents);
    if (contentsAt == std::string::npos) {
        std::cerr << "make_guide: the template has no place for the contents\n";
        return std::nullopt;
    }
    out.replace(contentsAt, kContents.size(), Contents(out));
    out = WithLinksBack(out);
    constexpr std::string_view kVersion = "@VERSION@";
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
