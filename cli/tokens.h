// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Token resolution: each command-line or standard-input token becomes the
// steps it stands for. The command line's tokens are all resolved before
// anything runs; standard input's are read, resolved and run one at a time.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/key_codes.h"

namespace tallix::cli {

// Far longer than any key name, number or sensible PASTE= text: a longer
// token is a mistake (a file of another kind, an endless stream), refused
// before the reader holds more of it.
inline constexpr size_t kLongestToken = 4096;

enum class StepKind : uint8_t {
    Key,  // a function code; `translate` says whether the keypad's translation applies
    Undo,
    Redo,
    Copy,
    Cut,
    Paste,  // the text is texts[value]; -1 pastes what COPY or CUT kept
    Page,   // value: keyboard page 0..8
    View,   // value: view mode, 0 Advanced, 1 Basic
};

struct Step {
    StepKind kind;
    bool translate = false;
    int32_t value = 0;  // the function code of a Key, or the command's argument
};

// A whole run's steps, with the texts of its PASTE= commands.
struct Script {
    std::vector<Step> steps;
    std::vector<std::string> texts;
};

// Resolves tokens in order into a script. `keypad` is the translation mode in
// effect (KEYPAD and HARDWARE switch it for the tokens after them). On a bad
// token returns the message for standard error (without the program name).
class ScriptBuilder {
public:
    std::optional<std::string> Add(std::string_view token);
    Script Take() { return std::move(script_); }
    // The steps added since the last Clear, for a stream that runs them as
    // it goes; the translation mode is kept.
    const Script& Steps() const { return script_; }
    void Clear() {
        script_.steps.clear();
        script_.texts.clear();
    }

private:
    void AddKey(FunctionCode code) { script_.steps.push_back({StepKind::Key, keypad_, code}); }
    bool AddNumber(std::string_view token);
    bool AddHex(std::string_view token);
    std::optional<std::string> AddCommand(std::string_view token, bool& known);

    Script script_;
    bool keypad_ = false;
};

// The words of a stream split on white space, read a buffer at a time: the
// memory held is the buffer and one word, whatever the length of the
// stream. A word longer than kLongestToken is delivered cut to one byte more
// than that, the rest of it unread.
class WordReader {
public:
    explicit WordReader(std::FILE* stream) : stream_(stream) {}
    // The next word, valid until the following call; nothing at the end.
    std::optional<std::string_view> Next();
    // Where the last word began, both counted from 1 (the column in bytes).
    size_t Line() const { return wordLine_; }
    size_t Column() const { return wordColumn_; }
    // Whether the stream's end has been read and the words not yet returned
    // hold no UNDO or REDO.
    bool RestHoldsNoUndo() const { return undoFreeTail_ && buffer_.size() - at_ <= *undoFreeTail_; }

private:
    bool Fill();

    std::FILE* stream_;
    std::string buffer_;
    size_t at_ = 0;  // the first byte of buffer_ not yet read
    size_t line_ = 1;
    size_t column_ = 1;
    size_t wordLine_ = 0;
    size_t wordColumn_ = 0;
    // Once the stream's end is in the buffer: how many of its last bytes
    // come after the last UNDO or REDO in it. The buffer then only loses
    // bytes at its front, so the count holds from its end.
    std::optional<size_t> undoFreeTail_;
};

// The message of a bad word read from a stream, with where it stands.
std::string AtWord(const std::string& error, const WordReader& words);

}  // namespace tallix::cli
