// SPDX-License-Identifier: GPL-3.0-or-later
// Entry is text-based: the typed characters are kept in entryText and parsed
// afresh after every key, so what the user sees is exactly what is evaluated.

#include "engine/entry.h"

#include <array>
#include <cstring>
#include <string_view>

#include "core/records.h"
#include "engine/evaluate.h"
#include "format/format.h"

namespace tallix {

namespace {

// Mantissa digits by number base (decimal, binary, octal, hexadecimal): what
// a 12-digit display and a 32-bit word can hold.
constexpr std::array<int, 4> kMantissaLimit = {12, 32, 11, 8};
constexpr int kExponentLimit = 3;

// The stored text field, kept NUL-terminated; edits that would not fit leave
// it unchanged (well-formed entries never come near the capacity). The
// length is measured once, when a key takes the field up.
class EntryText {
public:
    EntryText() : length_(TerminatedLength()) {}

    std::string_view View() const { return {Data(), length_}; }
    bool Empty() const { return length_ == 0; }
    void Clear() {
        Data()[0] = '\0';
        length_ = 0;
    }
    bool Append(char c) { return Insert(length_, c); }
    bool Insert(size_t at, char c) {
        if (length_ + 1 >= g_calc.entryText.size() || at > length_) return false;
        std::memmove(Data() + at + 1, Data() + at, length_ - at + 1);
        Data()[at] = c;
        ++length_;
        return true;
    }
    void Erase(size_t at) {
        if (at >= length_) return;
        std::memmove(Data() + at, Data() + at + 1, length_ - at);
        --length_;
    }

private:
    static char* Data() { return g_calc.entryText.data(); }
    static size_t TerminatedLength() {
        g_calc.entryText.back() = '\0';
        return std::strlen(Data());
    }

    size_t length_;
};

bool IsDigitChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

int MantissaLimit() { return kMantissaLimit[static_cast<size_t>(CurrentBase())]; }

void StartEntry(EntryText& text) {
    if (EntryFlag(entry_flag::kLiftEnabled)) Lift();
    SetEntryFlag(entry_flag::kExponentEntry, false);
    SetEntryFlag(entry_flag::kEntering, true);
    text.Clear();
    g_calc.mantissaDigits = 0;
    g_calc.exponentDigits = 0;
}

// Appends one digit character when its part of the number has room.
bool AppendDigit(EntryText& text, char c, bool exponentPart) {
    uint8_t& count = exponentPart ? g_calc.exponentDigits : g_calc.mantissaDigits;
    const int limit = exponentPart ? kExponentLimit : MantissaLimit();
    if (count >= limit || !text.Append(c)) return false;
    ++count;
    return true;
}

bool Point(EntryText& text) {
    if (text.View().find_first_of(".e") == std::string_view::npos) text.Append('.');
    return true;
}

bool Exponent(EntryText& text) {
    if (EntryFlag(entry_flag::kExponentEntry)) return false;
    // The 1 that an empty entry gets is a mantissa digit like a typed one.
    if (text.Empty()) AppendDigit(text, '1', false);
    if (!text.Append('e')) return false;
    SetEntryFlag(entry_flag::kExponentEntry, true);
    return true;
}

// The sign belongs to the exponent once EEX was pressed, to the mantissa before.
bool ChangeSign(EntryText& text) {
    const std::string_view view = text.View();
    const size_t e = view.find('e');
    const size_t at = e == std::string_view::npos ? 0 : e + 1;
    if (at < view.size() && view[at] == '-') {
        text.Erase(at);
        return true;
    }
    return text.Insert(at, '-');
}

bool Backspace(EntryText& text) {
    const std::string_view view = text.View();
    if (!view.empty()) {
        const char last = view.back();
        if (IsDigitChar(last)) {
            uint8_t& count = EntryFlag(entry_flag::kExponentEntry) ? g_calc.exponentDigits : g_calc.mantissaDigits;
            if (count > 0) --count;
        } else if (last == 'e') {
            SetEntryFlag(entry_flag::kExponentEntry, false);
        }
        text.Erase(view.size() - 1);
    }
    if (text.Empty()) SetEntryFlag(entry_flag::kEntering, false);
    return true;
}

bool ApplyEntryKey(EntryText& text, FunctionCode code) {
    if (code >= code::kDigit0 && code <= code::kDigit9) {
        return AppendDigit(text, static_cast<char>('0' + code), EntryFlag(entry_flag::kExponentEntry));
    }
    if (code >= code::kHexA && code <= code::kHexF) {
        return AppendDigit(text, static_cast<char>('A' + (code - code::kHexA)), false);
    }
    switch (code) {
    case code::kPoint:
    case code::kComma: return Point(text);
    case code::kEEX: return Exponent(text);
    case code::kChangeSign:
    case code::kIntChangeSign: return ChangeSign(text);
    case code::kBackspace: return Backspace(text);
    default: return false;
    }
}

}  // namespace

bool EntryKey(FunctionCode code) {
    EntryText text;
    if (!Entering()) StartEntry(text);
    const bool accepted = ApplyEntryKey(text, code);
    SetX(ParseEntryText(text.View(), tag::kS32));
    return accepted;
}

}  // namespace tallix
