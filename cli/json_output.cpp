// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_output.h"

#include <charconv>
#include <cmath>
#include <span>

#include "core/records.h"
#include "engine/tape/tape.h"
#include "format/display_text.h"
#include "format/format.h"
#include "format/status_indicators.h"

namespace tallix::cli {

namespace {

class JsonWriter {
public:
    std::string Take() { return std::move(out_); }

    // `"name": ` after a separator when the object already has members.
    JsonWriter& Key(std::string_view name) {
        Separate();
        String(name);
        out_ += ": ";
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

void Level(JsonWriter& json, double value, ValueTag tag, uint16_t index, const DisplayLine& display) {
    json.Open('{');
    json.Key("value").Number(value);
    json.Key("tag").Integer(tag);
    json.Key("index").Integer(index);
    json.Key("tagName").OptionalString(TagName(tag));
    const FormattedText text = FormatValue(value, tag, false);
    json.Key("text");
    if (text.ok) {
        json.String(text.text);
    } else {
        json.Null();
    }
    json.Key("display").String(LineText(display));
    json.Close('}');
}

void StackLevel(JsonWriter& json, int level) {
    const auto i = static_cast<size_t>(level);
    Level(json, g_calc.stackValue[i], g_calc.stackTag[i], g_calc.stackIndex[i], StackLine(level, "", CommaRadix()));
}

std::string_view EntryText() {
    const std::string_view text(g_calc.entryText.data(), g_calc.entryText.size());
    return text.substr(0, text.find('\0'));
}

// A count read from the records, kept within the array it counts.
size_t Bounded(long long count, size_t size) {
    return count < 0 ? 0 : std::min(static_cast<size_t>(count), size);
}

void Stack(JsonWriter& json) {
    static constexpr std::string_view kNames[] = {"x", "y", "z", "t"};
    for (int level = 0; level < 4; ++level) {
        json.Key(kNames[level]);
        StackLevel(json, level);
    }
    json.Key("stack").Open('[');
    for (int level = 0; level < kStackLevels; ++level) StackLevel(json, level);
    json.Close(']');
    json.Key("lastX");
    Level(json, g_calc.lastX, g_calc.lastXTag, g_calc.lastXIndex,
          ValueLine(g_calc.lastX, g_calc.lastXTag, g_calc.lastXIndex, false, "", CommaRadix()));
}

void EngineFields(JsonWriter& json) {
    json.Key("entering").Bool(Entering());
    json.Key("entryText").String(EntryText());
    json.Key("entryFlags").Integer(g_calc.entryFlags);
    json.Key("viewFlags").Integer(g_calc.viewFlags);
    json.Key("modeFlags").Integer(g_calc.modeFlags);
    json.Key("pendingPrefix").Integer(g_calc.pendingPrefix);
    json.Key("pendingRegOp").Integer(g_calc.pendingRegOp);
    json.Key("pendingRegDigit").Integer(g_calc.pendingRegDigit);
    json.Key("pendingFormat").Integer(g_calc.pendingFormat);
    json.Key("opStack").IntegerArray(
        std::span<const int32_t>(g_calc.opStack.data(), Bounded(g_calc.opCount, g_calc.opStack.size())));
    json.Key("parenDepth").Integer(g_calc.parenDepth);
    json.Key("lastOp").Integer(g_calc.lastOp);
    json.Key("lastKey").Integer(g_calc.lastKey);
    json.Key("lastRepeatKey").Integer(g_calc.lastRepeatKey);
    json.Key("mantissaDigits").Integer(g_calc.mantissaDigits);
    json.Key("exponentDigits").Integer(g_calc.exponentDigits);
}

void Registers(JsonWriter& json) {
    const uint16_t config[] = {g_config.config0, g_config.config1, g_config.config2,
                               g_config.config3, g_config.config4, g_config.config5};
    json.Key("config").IntegerArray(std::span<const uint16_t>(config));
    json.Key("reg").Open('[');
    for (double value : g_regs.reg) json.Number(value);
    json.Close(']');
    json.Key("regTag").IntegerArray(std::span<const uint16_t>(g_regs.regTag));
    json.Key("cfCount").IntegerArray(std::span<const int32_t>(g_regs.cfCount));
    json.Key("cfLast").Integer(g_regs.cfLast);
    json.Key("memory").Open('{');
    json.Key("value").Number(g_regs.memoryValue);
    json.Key("tag").Integer(g_regs.memoryTag);
    json.Close('}');
    json.Key("amort").Open('{');
    json.Key("start").Integer(g_calc.amortStart);
    json.Key("end").Integer(g_calc.amortEnd);
    json.Key("step").Integer(g_calc.amortStep);
    json.Key("interest").Number(g_calc.amortInterest);
    json.Key("principal").Number(g_calc.amortPrincipal);
    json.Key("balance").Number(g_calc.amortBalance);
    json.Close('}');
}

void MacroAndKeys(JsonWriter& json) {
    json.Key("macro").IntegerArray(std::span<const int32_t>(
        g_macro.macroKeys.data(), Bounded(g_macro.macroLength, g_macro.macroKeys.size())));
    json.Key("macroPos").Integer(g_calc.macroPos);
    json.Key("macroResumeKey").Integer(g_calc.macroResumeKey);
    json.Key("randomSeed").Integer(g_calc.randomSeed);
    json.Key("userKeys").IntegerArray(std::span<const int32_t>(g_userKeys.keys));
    const std::vector<uint16_t> indicators = StatusIndicators();
    json.Key("indicators").IntegerArray(std::span<const uint16_t>(indicators));
}

void Reported(JsonWriter& json, const RunReport& report) {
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
    for (size_t i = 0; i < TapeSize(); ++i) {
        if (TapeLineAt(i).serial >= report.firstTapeSerial) json.String(TapeLineAt(i).text);
    }
    json.Close(']');
}

}  // namespace

std::string JsonDocument(const RunReport& report) {
    JsonWriter json;
    json.Open('{');
    json.Key("accepted").Open('[');
    for (bool accepted : report.accepted) json.Bool(accepted);
    json.Close(']');
    Stack(json);
    EngineFields(json);
    Registers(json);
    MacroAndKeys(json);
    Reported(json, report);
    json.Close('}');
    std::string text = json.Take();
    text += '\n';
    return text;
}

}  // namespace tallix::cli
