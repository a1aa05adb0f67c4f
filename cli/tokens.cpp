// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tokens.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "cli/key_names.h"
#include "frontend/run_options.h"

namespace tallix::cli {

namespace {

// Turns words into script steps and cuts a stream into such words. ScriptBuilder::Add tries a word
// in a fixed order, as @N, number, 0x digits, key name and command; the first reading that fits
// decides, and a refused word adds no step. WordReader keeps the unread bytes in one buffer that
// Fill shifts and refills, so the view Next returns holds only until the next call of Next. At the
// stream's end Fill also notes how much of the buffer follows the last UNDO or REDO.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> HexDigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The whole text as a decimal integer in [low, high], digits only, or nothing.
std::optional<int> DecimalInRange(std::string_view text, int low, int high) {
    // Without the digit test from_chars would read "-0" as 0 and let it into a range that starts
    // at 0.
    if (text.empty() || !IsDigit(text[0])) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
    return value;
}

size_t SkipDigits(std::string_view text, size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// The length of the number's mantissa ("12.5", "7.", ".25"), or 0.
size_t MantissaLength(std::string_view token) {
    // "12.5e3" gives 4, "7." gives 2 and ".25" gives 3. A point needs a digit on at least one
    // side, so "." alone gives 0 and is left to the key names.
    const size_t intEnd = SkipDigits(token, 0);
    if (intEnd < token.size() && token[intEnd] == '.') {
        const size_t fracEnd = SkipDigits(token, intEnd + 1);
        return (intEnd > 0 || fracEnd > intEnd + 1) ? fracEnd : 0;
    }
    return intEnd;
}

std::string UnknownKey(std::string_view token) { return "unknown key '" + std::string(token) + "'"; }

std::string TooLong(std::string_view token) {
    // Only the start of the word is shown, so that an overlong one does not fill the message.
    constexpr size_t kShown = 20;
    return "token longer than " + std::to_string(kLongestToken) + " bytes ('" + PrintableText(token.substr(0, kShown)) +
           "...')";
}

}  // namespace

std::optional<std::string> ScriptBuilder::Add(std::string_view token) {
    if (token.size() > kLongestToken) return TooLong(token);
    // A lone "@" is not taken here and goes on to the later readings.
    if (token.size() > 1 && token[0] == '@') {
        if (const std::optional<int> code = DecimalInRange(token.substr(1), 0, kNoFunction)) {
            // The step carries false for translate, so the runner passes the number on as it
            // stands, whatever KEYPAD or HARDWARE said before.
            script_.steps.push_back({StepKind::Key, false, *code});
            return std::nullopt;
        }
        return UnknownKey(token);
    }
    // "0x1F" is no number, since 'x' follows the mantissa "0", and so reaches AddHex.
    if (AddNumber(token) || AddHex(token)) return std::nullopt;
    if (const std::optional<FunctionCode> code = CodeOfKeyName(token)) {
        AddKey(*code);
        return std::nullopt;
    }
    bool known = false;
    // known tells a word that is no command from a command with a bad argument, which has its own
    // message.
    std::optional<std::string> error = AddCommand(token, known);
    if (!known) return UnknownKey(token);
    return error;
}

// Typed as the keypad types it: digits, the point, EEX, and for a negative
// exponent the sign key after the exponent's digits.
bool ScriptBuilder::AddNumber(std::string_view token) {
    const size_t mantissa = MantissaLength(token);
    if (mantissa == 0) return false;
    bool negativeExponent = false;
    if (mantissa < token.size()) {
        if (token[mantissa] != 'e') return false;
        size_t i = mantissa + 1;
        negativeExponent = i < token.size() && token[i] == '-';
        if (negativeExponent) ++i;
        // At least one exponent digit is needed and nothing may follow it, so "1e", "1e-" and
        // "1e5x" are refused.
        if (i == token.size() || SkipDigits(token, i) != token.size()) return false;
    }
    // The whole token has been checked by now, so a refused one leaves no keys behind. The minus
    // matches no branch and is made up for after the loop: "1e-5" becomes 1, EEX, 5, change sign.
    for (size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (IsDigit(c)) {
            AddKey(c - '0');
        } else if (c == '.') {
            AddKey(code::kPoint);
        } else if (c == 'e') {
            AddKey(code::kEEX);
        }
    }
    if (negativeExponent) AddKey(code::kChangeSign);
    return true;
}

bool ScriptBuilder::AddHex(std::string_view token) {
    if (token.size() < 3 || token[0] != '0' || token[1] != 'x') return false;
    // All digits are checked before the first key is added; otherwise "0x1G" would leave a 1 in
    // the script.
    for (char c : token.substr(2)) {
        if (!HexDigitValue(c)) return false;
    }
    for (char c : token.substr(2)) AddKey(*HexDigitValue(c));
    return true;
}

std::optional<std::string> ScriptBuilder::AddCommand(std::string_view token, bool& known) {
    known = true;
    static constexpr struct {
        std::string_view word;
        StepKind kind;
    } kPlainCommands[] = {
        {"UNDO", StepKind::Undo}, {"REDO", StepKind::Redo},   {"COPY", StepKind::Copy},
        {"CUT", StepKind::Cut},   {"PASTE", StepKind::Paste},
    };
    for (const auto& command : kPlainCommands) {
        if (token == command.word) {
            // The -1 matters for PASTE: the runner takes a value of 0 or more as an index into the
            // texts and otherwise pastes what COPY or CUT kept.
            script_.steps.push_back({command.kind, false, -1});
            return std::nullopt;
        }
    }
    if (token == "KEYPAD" || token == "HARDWARE") {
        keypad_ = token == "KEYPAD";
        return std::nullopt;
    }
    if (token.starts_with("PASTE=")) {
        // The index is the size before the text is appended, so these two lines must keep their
        // order. "PASTE=" stores an empty text and is not the same as PASTE.
        script_.steps.push_back({StepKind::Paste, false, static_cast<int32_t>(script_.texts.size())});
        script_.texts.emplace_back(token.substr(6));
        return std::nullopt;
    }
    if (token.starts_with("PAGE=")) {
        const std::optional<int> page = DecimalInRange(token.substr(5), 0, 8);
        if (!page) return "bad keyboard page in '" + std::string(token) + "': the pages are 0 to 8";
        script_.steps.push_back({StepKind::Page, false, *page});
        return std::nullopt;
    }
    if (token.starts_with("VIEW=")) {
        const std::string_view view = token.substr(5);
        if (view != "advanced" && view != "basic") {
            return "bad view in '" + std::string(token) + "': use VIEW=advanced or VIEW=basic";
        }
        // The runner shows the Basic view for 1 and the Advanced view otherwise.
        script_.steps.push_back({StepKind::View, false, view == "basic" ? 1 : 0});
        return std::nullopt;
    }
    known = false;
    return std::nullopt;
}

namespace {

// The space and the controls from tab to carriage return (\t \n \v \f \r),
// by a table, as every byte of a stream is looked up.
constexpr std::array<bool, 256> kSpaces = [] {
    std::array<bool, 256> spaces{};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) spaces[static_cast<unsigned char>(c)] = true;
    return spaces;
}();

bool IsSpace(char c) { return kSpaces[static_cast<unsigned char>(c)]; }

// Where the last UNDO or REDO in the text ends, or 0. The bytes are searched,
// not the words, so a word that holds one (a PASTE= text) counts too: that
// only keeps undo steps that nothing reads.
size_t EndOfLastUndo(std::string_view text) {
    size_t end = 0;
    // D is the third letter of both words, so one search finds either: in "UNDO" it is at 2, "UN"
    // stands before it, and the end is 4. The test at < 2 keeps the substr below from starting
    // before the text.
    for (size_t at = text.find('D'); at != std::string_view::npos; at = text.find('D', at + 1)) {
        if (at < 2 || at + 1 >= text.size() || text[at + 1] != 'O') continue;
        const std::string_view before = text.substr(at - 2, 2);
        if (before == "UN" || before == "RE") end = at + 2;
    }
    return end;
}

}  // namespace

// Appends the next buffer of the stream, first dropping what was read:
// only a word that the buffer's end cut is kept.
bool WordReader::Fill() {
    // This moves the bytes, so offsets taken before the call are too large by the old at_, and
    // earlier views into the buffer are no longer valid.
    buffer_.erase(0, at_);
    at_ = 0;
    constexpr size_t kChunk = 1 << 16;
    const size_t kept = buffer_.size();
    buffer_.resize(kept + kChunk);
    const size_t n = std::fread(buffer_.data() + kept, 1, kChunk, stream_);
    buffer_.resize(kept + n);
    // The length is counted from the end of the buffer, so it stays right when bytes are later
    // erased from the front. The search also finds a word cut by the previous chunk, as its start
    // was kept.
    if (!undoFreeTail_ && std::feof(stream_)) undoFreeTail_ = buffer_.size() - EndOfLastUndo(buffer_);
    return n > 0;
}

std::optional<std::string_view> WordReader::Next() {
    while (true) {
        if (at_ == buffer_.size() && !Fill()) return std::nullopt;
        const char c = buffer_[at_];
        if (!IsSpace(c)) break;
        ++at_;
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
    }
    // The start is kept apart because column_ moves past the word before the caller can report an
    // error in it.
    wordLine_ = line_;
    wordColumn_ = column_;
    size_t end = at_;
    while (true) {
        // A word is followed for one byte more than the longest token: enough for Add to refuse
        // it, while an endless word cannot grow the buffer without limit.
        const size_t limit = std::min(buffer_.size(), at_ + kLongestToken + 1);
        while (end < limit && !IsSpace(buffer_[end])) ++end;
        // Stopping before the buffer's end means a space or the length limit was met. At the very
        // end the word may go on in the next chunk.
        if (end < buffer_.size()) break;
        const size_t read = at_;
        const bool more = Fill();
        // Fill has moved the word to the front: with at_ 65530 and end 65536 the scan goes on from
        // 6, without reading the word's start again.
        end -= read;
        if (!more) break;
    }
    const std::string_view word(buffer_.data() + at_, end - at_);
    column_ += word.size();
    at_ = end;
    return word;
}

std::string AtWord(const std::string& error, const WordReader& words) {
    return error + " at line " + std::to_string(words.Line()) + ", column " + std::to_string(words.Column());
}

}  // namespace tallix::cli
