// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_output.h"

#include <charconv>
#include <cmath>
#include <span>

namespace tallix::cli {

namespace {

// Builds the JSON report of a run as one string: JsonDocument opens the outer object, hands the
// same writer to one helper after another and takes the text at the end. The helpers read their
// values from the StateView and the RunReport, and their order of calls is the order of the
// members. The writer keeps no stack of open brackets, so each Open needs a matching Close from
// the caller. Commas hang on the single flag fresh_, which is true when the next item needs none
// before it: at the start, after an opening bracket or after a key.
class JsonWriter {
public:
    std::string Take() { return std::move(out_); }

    // `"name": ` after a separator when the object already has members.
    JsonWriter& Key(std::string_view name) {
        // Separate leaves fresh_ true, so the String call below puts no second comma before the
        // name.
        Separate();
        String(name);
        out_ += ": ";
        // The value follows its key without a comma: Key("a").Integer(1) and then Key("b") give
        // "a": 1, "b": with the one comma before b.
        fresh_ = true;
        return *this;
    }
    void Open(char bracket) {
        Separate();
        out_ += bracket;
        fresh_ = true;
    }
    void Close(char bracket) {
        out_ += bracket;
        // Holds for an empty array too, so the next sibling still gets its comma.
        fresh_ = false;
    }

    // Doubles as stored, in the shortest digits that read back to the same
    // value; JSON has no infinities or NaN, so those are strings.
    void Number(double value) {
        Separate();
        if (std::isnan(value)) {
            out_ += "\"nan\"";
        } else if (std::isinf(value)) {
            out_ += value > 0 ? "\"inf\"" : "\"-inf\"";
        } else {
            // The longest shortest-form double takes 24 characters, as -2.2250738585072014e-308
            // does, so the conversion cannot run out of room.
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            out_.append(buffer, result.ptr);
        }
        fresh_ = false;
    }
    void Integer(long long value) {
        Separate();
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.append(buffer, result.ptr);
        fresh_ = false;
    }
    void Bool(bool value) {
        Separate();
        out_ += value ? "true" : "false";
        fresh_ = false;
    }
    void Null() {
        Separate();
        out_ += "null";
        fresh_ = false;
    }
    void String(std::string_view text) {
        Separate();
        out_ += '"';
        for (char c : text) {
            // Bytes from 0x80 up can be negative as plain char and would then pass for control
            // characters below; as unsigned they go out unchanged, which keeps UTF-8 text whole.
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (u < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[u >> 4];
                out_ += kHex[u & 0xF];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        fresh_ = false;
    }
    // An absent text is written as null, so the member is there either way.
    void OptionalString(const std::optional<std::string_view>& text) {
        if (text) {
            String(*text);
        } else {
            Null();
        }
    }

    template <typename T>
    void IntegerArray(std::span<const T> values) {
        Open('[');
        for (const T& v : values) Integer(static_cast<long long>(v));
        Close(']');
    }

private:
    void Separate() {
        if (!fresh_) out_ += ", ";
        fresh_ = true;
    }

    std::string out_;
    bool fresh_ = true;
};

// The value member carries the raw number and display the text of its line; tagName and text turn
// null when StateView gives none.
void Level(JsonWriter& json, const ShownValue& value, const DisplayLine& display) {
    json.Open('{');
    json.Key("value").Number(value.value);
    json.Key("tag").Integer(value.tag);
    json.Key("index").Integer(value.index);
    json.Key("tagName").OptionalString(StateView::TagName(value.tag));
    json.Key("text").OptionalString(StateView::ValueText(value));
    json.Key("display").String(LineText(display));
    json.Close('}');
}

void StackLevel(JsonWriter& json, const StateView& state, int level) {
    Level(json, state.Level(level), state.LevelLine(level));
}

void Stack(JsonWriter& json, const StateView& state) {
    static constexpr std::string_view kNames[] = {"x", "y", "z", "t"};
    // These four are written whatever StackLevels returns; the stack array below starts again at
    // level 0, so its first element repeats x.
    for (int level = 0; level < 4; ++level) {
        json.Key(kNames[level]);
        StackLevel(json, state, level);
    }
    json.Key("stack").Open('[');
    for (int level = 0; level < StateView::StackLevels(); ++level) StackLevel(json, state, level);
    json.Close(']');
    json.Key("lastX");
    Level(json, state.LastX(), state.LastXLine());
}

void EngineFields(JsonWriter& json, const StateView& state) {
    // Taken once, so the members below all come from the same KeyState.
    const KeyState keys = state.Keys();
    json.Key("entering").Bool(keys.entering);
    json.Key("entryText").String(keys.entryText);
    json.Key("entryFlags").Integer(keys.entryFlags);
    json.Key("viewFlags").Integer(keys.viewFlags);
    json.Key("modeFlags").Integer(keys.modeFlags);
    json.Key("pendingPrefix").Integer(keys.pendingPrefix);
    json.Key("pendingRegOp").Integer(keys.pendingRegOp);
    json.Key("pendingRegDigit").Integer(keys.pendingRegDigit);
    json.Key("pendingFormat").Integer(keys.pendingFormat);
    json.Key("opStack").IntegerArray(keys.opStack);
    json.Key("parenDepth").Integer(keys.parenDepth);
    json.Key("lastOp").Integer(keys.lastOp);
    json.Key("lastKey").Integer(keys.lastKey);
    json.Key("lastRepeatKey").Integer(keys.lastRepeatKey);
    json.Key("mantissaDigits").Integer(keys.mantissaDigits);
    json.Key("exponentDigits").Integer(keys.exponentDigits);
}

void Registers(JsonWriter& json, const StateView& state) {
    const std::array<uint16_t, 6> config = state.ConfigWords();
    // The span is spelled out because template deduction does not turn a std::array into a
    // std::span.
    json.Key("config").IntegerArray(std::span<const uint16_t>(config));
    const RegisterState registers = state.Registers();
    json.Key("reg").Open('[');
    // Number writes an infinite or NaN register as a string, so a reader of this array must accept
    // both kinds.
    for (double value : registers.values) json.Number(value);
    json.Close(']');
    json.Key("regTag").IntegerArray(registers.tags);
    json.Key("cfCount").IntegerArray(registers.cashFlowCounts);
    json.Key("cfLast").Integer(registers.cashFlowLast);
    json.Key("memory").Open('{');
    json.Key("value").Number(registers.memory.value);
    json.Key("tag").Integer(registers.memory.tag);
    json.Close('}');
    const AmortizationState amort = state.Amortization();
    json.Key("amort").Open('{');
    json.Key("start").Integer(amort.start);
    json.Key("end").Integer(amort.end);
    json.Key("step").Integer(amort.step);
    json.Key("interest").Number(amort.interest);
    json.Key("principal").Number(amort.principal);
    json.Key("balance").Number(amort.balance);
    json.Close('}');
}

void MacroAndKeys(JsonWriter& json, const StateView& state) {
    const MacroState macro = state.Macro();
    json.Key("macro").IntegerArray(macro.keys);
    json.Key("macroPos").Integer(macro.position);
    json.Key("macroResumeKey").Integer(macro.resumeKey);
    json.Key("randomSeed").Integer(state.RandomSeed());
    json.Key("userKeys").IntegerArray(state.UserKeys());
    const std::vector<uint16_t> indicators = state.Indicators();
    json.Key("indicators").IntegerArray(std::span<const uint16_t>(indicators));
}

void Reported(JsonWriter& json, const RunReport& report, const StateView& state) {
    json.Key("messages").Open('[');
    for (const ReportedMessage& message : report.messages) {
        json.Open('{');
        json.Key("title").String(message.title);
        json.Key("text").String(message.text);
        json.Close('}');
    }
    json.Close(']');
    json.Key("clipboard").OptionalString(report.clipboard);
    json.Key("tape").Open('[');
    for (size_t i = 0; i < state.TapeSize(); ++i) {
        const TapeEntry entry = state.TapeEntryAt(i);
        // The whole tape is walked and older lines are passed over: with serials 10 to 13 and
        // firstTapeSerial 12, two texts are written. A skipped line leaves no stray comma, as
        // String adds the separator itself.
        if (entry.serial >= report.firstTapeSerial) json.String(entry.text);
    }
    json.Close(']');
}

}  // namespace

std::string JsonDocument(const RunReport& report, const StateView& state) {
    JsonWriter json;
    json.Open('{');
    json.Key("accepted").Open('[');
    for (bool accepted : report.accepted) json.Bool(accepted);
    json.Close(']');
    Stack(json, state);
    EngineFields(json, state);
    Registers(json, state);
    MacroAndKeys(json, state);
    Reported(json, report, state);
    json.Close('}');
    // Take moves the text out of the writer, so it comes after the last Close and only once.
    std::string text = json.Take();
    text += '\n';
    return text;
}

}  // namespace tallix::cli
