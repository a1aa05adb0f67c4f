#pragma once
// Token resolution: each command-line or standard-input token becomes the
// steps it stands for, before anything runs, so a bad token stops the run
// with nothing executed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/function_codes.h"

namespace tallix::cli {

enum class StepKind : uint8_t {
    Key,        // a function code; `translate` says whether the keypad's translation applies
    Undo,
    Redo,
    Copy,
    Cut,
    Paste,      // the text is texts[value]; -1 pastes what COPY or CUT kept
    Page,       // value: keyboard page 0..8
    View,       // value: view mode, 0 Advanced, 1 Basic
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

private:
    void AddKey(FunctionCode code) { script_.steps.push_back({StepKind::Key, keypad_, code}); }
    bool AddNumber(std::string_view token);
    bool AddHex(std::string_view token);
    std::optional<std::string> AddCommand(std::string_view token, bool& known);

    Script script_;
    bool keypad_ = false;
};

// Splits text on white space and resolves every word; a bad word's message
// names its line and column (both counted from 1).
std::optional<std::string> AddWords(ScriptBuilder& builder, std::string_view text);

}  // namespace tallix::cli
