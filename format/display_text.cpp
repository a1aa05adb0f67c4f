// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/display_text.h"

#include "core/records.h"
#include "format/format.h"

namespace tallix {

namespace {

// Turns a stack level, a value or a number text into a label and a decorated number. StackLine
// sends a typed entry straight to TextLine and a stored value through ValueLine, which formats it
// first and gives up with ErrorLine when that fails. TextLine decorates the number and ComposeLine
// adds the labels; LineText later joins both parts into one row. The stack, the entry and the cash
// flows are read from the global records and not changed.
const std::string_view kErrorText = "error";

DisplayLine ErrorLine() {
    const std::optional<std::string_view> name = TagName(tag::kError);
    return {true, {}, std::string(name ? *name : kErrorText)};
}

DisplayLine ComposeLine(std::string number, ValueTag tag, uint16_t secondTag, std::string_view fixedLabel) {
    DisplayLine line;
    line.label.assign(fixedLabel);
    // Joined without a space, so a fixed label has to bring its own, as "X: " does.
    line.label += TagLabel(tag, secondTag);
    line.number = std::move(number);
    return line;
}

struct ShownTagName {
    ValueTag tag;
    std::string_view shown;
};

// The stored names write a square as a plain "2"; the keys show "²".
constexpr ShownTagName kShownNames[] = {{1302, "sum x\u00B2"}, {1304, "sum y\u00B2"}};

std::string_view ShownName(ValueTag tag, std::string_view stored) {
    for (const ShownTagName& s : kShownNames) {
        if (s.tag == tag) return s.shown;
    }
    return stored;
}

}  // namespace

// A CFj tag with index 3 and a count of 5 gives the name followed by " 3 x5"; an Nj tag stops
// after the number. The index is compared with kUserRegisters before cfCount is read, which keeps
// a stale index from reading past the registers.
std::string TagLabel(ValueTag tag, uint16_t secondTag) {
    const std::optional<std::string_view> name = TagName(tag);
    if (!name) return {};
    std::string label(ShownName(tag, *name));
    // "No index" is a sentinel, not a flow number: it adds nothing to the label.
    if ((tag == tag::kCFj || tag == tag::kNj) && g_regs.cfLast >= 0 && secondTag != kNoIndex) {
        label += ' ';
        label += std::to_string(secondTag);
        // The index of a cash flow's value is its flow number; any other index
        // (none, or a stale one) names no count.
        if (tag == tag::kCFj && secondTag < kUserRegisters && g_regs.cfCount[secondTag] > 1) {
            label += " x";
            label += std::to_string(g_regs.cfCount[secondTag]);
        }
    }
    return label;
}

DisplayLine ValueLine(double value, ValueTag tag, uint16_t secondTag, bool omitTrailingPoint,
                      std::string_view fixedLabel, bool commaRadix) {
    const FormattedText formatted = FormatValue(value, tag, omitTrailingPoint);
    // The labels are dropped here too, so a date out of range shows the error text alone.
    if (!formatted.ok) return ErrorLine();
    return TextLine(formatted.text, tag, secondTag, fixedLabel, commaRadix);
}

DisplayLine TextLine(std::string_view text, ValueTag tag, uint16_t secondTag, std::string_view fixedLabel,
                     bool commaRadix) {
    return ComposeLine(DecorateNumberText(text, tag, commaRadix), tag, secondTag, fixedLabel);
}

// The level indexes the stack arrays unchecked, so the caller must pass one that exists.
DisplayLine StackLine(int level, std::string_view fixedLabel, bool commaRadix) {
    const auto i = static_cast<size_t>(level);
    if (level == 0 && Entering()) {
        const std::string_view entry(g_calc.entryText.data(), g_calc.entryText.size());
        // The entry ends at its first NUL; if it fills the array, find returns npos and substr
        // takes all of it. The plain tag keeps the tag stored at level 0 off the number being
        // typed.
        return TextLine(entry.substr(0, entry.find('\0')), kPlainNumber, g_calc.stackIndex[0], fixedLabel, commaRadix);
    }
    return ValueLine(g_calc.stackValue[i], g_calc.stackTag[i], g_calc.stackIndex[i], false, fixedLabel, commaRadix);
}

std::string StackLineLabel(int level) {
    static constexpr std::string_view kNamed[] = {"X: ", "Y: ", "Z: ", "T: "};
    if (level >= 0 && level < 4) return std::string(kNamed[level]);
    return std::to_string(level + 1) + ": ";
}

std::string LineText(const DisplayLine& line) {
    if (line.error) return line.number;
    // The label's own trailing spaces go first, so "X: " and 5. join as "X: 5." with a single
    // space.
    std::string_view label = line.label;
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    if (label.empty()) return line.number;
    std::string text(label);
    text += ' ';
    text += line.number;
    return text;
}

}  // namespace tallix
