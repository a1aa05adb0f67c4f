// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tape/tape_recorder.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/code_rewrite.h"
#include "core/records.h"
#include "engine/evaluate.h"
#include "engine/register_stage.h"
#include "engine/tape/tape.h"
#include "engine/tape/tape_rules.h"
#include "engine/tape/tape_value.h"
#include "functions/registers.h"

namespace tallix {

namespace {

constexpr std::string_view kLostStart = "\xE2\x80\xA6 ";  // an expression begun before the tape knew of it

// Prints "what arrow shown", shown standing for X.
void PrintAs(std::string what, std::string_view arrow, const TapeValue& shown) {
    AppendTapeLine(std::move(what), arrow, shown, X(), XTag(), g_calc.stackIndex[0]);
}

// Prints "what arrow X".
void Print(std::string what, std::string_view arrow) {
    PrintAs(std::move(what), arrow, FormatTapeValue(X(), XTag(), g_calc.stackIndex[0]));
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// How the X before the key reads in an expression: the function of a typed
// value that made it, or the value itself.
std::string OperandText(const KeyBefore& before) {
    const PendingExpression& pending = TapePending();
    if (pending.operand.length > 0 && SameBits(pending.operandValue, before.x)) {
        return std::string(pending.operand.View());
    }
    return TapeValueText(before.x, before.xTag, before.xIndex);
}

void ResetExpression() {
    PendingExpression& pending = TapePending();
    pending.text.Clear();
    pending.operand.Clear();
    pending.xWritten = false;
}

// Nothing pending in the engine: whatever the recorder still holds belongs
// to a calculation that is over.
void StartIfIdle(const KeyBefore& before) {
    if (before.opCount == 0 && before.parenDepth == 0) ResetExpression();
}

void AppendOperand(const KeyBefore& before) {
    PendingExpression& pending = TapePending();
    if (!pending.xWritten) {
        const std::string operand = OperandText(before);
        pending.text.Append(operand);
        pending.text.Append(" ");
    }
    pending.operand.Clear();
    pending.xWritten = false;
}

// The expression so far, the X before the key as its last operand, and the
// result now in X (as a plain number when the key went on to label it).
void PrintExpression(const KeyBefore& before, bool plainResult = false) {
    PendingExpression& pending = TapePending();
    if (pending.text.length == 0 && !pending.xWritten) pending.text.Assign(kLostStart);
    AppendOperand(before);
    std::string line(pending.text.View());
    while (!line.empty() && line.back() == ' ') line.pop_back();
    ResetExpression();
    if (plainResult) {
        PrintAs(std::move(line), kTapeGives, FormatTapeValue(X(), kPlainNumber, kNoIndex));
    } else {
        Print(std::move(line), kTapeGives);
    }
}

void PrintOperation(const std::string& left, FunctionCode op, const std::string& right) {
    std::string line = left;
    line += ' ';
    line += TapeName(op);
    line += ' ';
    line += right;
    Print(std::move(line), kTapeGives);
}

void OperatorKey(const KeyBefore& before) {
    const std::string y = TapeValueText(before.y, before.yTag, before.yIndex);
    if (before.rpn) {
        PrintOperation(y, before.code, TapeValueText(before.x, before.xTag, before.xIndex));
        return;
    }
    PendingExpression& pending = TapePending();
    if (before.operatorPending && g_calc.opCount == before.opCount && TopOp() == before.code) {
        // The second operator took the place of the first.
        std::string text(pending.text.View());
        if (!text.empty()) text.pop_back();
        text.erase(text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1);
        text += TapeName(before.code);
        text += ' ';
        pending.text.Assign(text);
        return;
    }
    if (before.topOp == code::kEnter && g_calc.opCount < before.opCount) {
        // After Enter an operator acts at once, as in RPN.
        PrintOperation(y, before.code, OperandText(before));
        return;
    }
    StartIfIdle(before);
    AppendOperand(before);
    pending.text.Append(TapeName(before.code));
    pending.text.Append(" ");
}

void EqualsKey(const KeyBefore& before) {
    if (before.opCount == 0) {
        // = with nothing pending repeats the last operation on the result.
        if (before.lastOp == kNoFunction || !IsBinaryOperator(before.lastOp)) return;
        PrintOperation(TapeValueText(before.x, before.xTag, before.xIndex), before.lastOp,
                       TapeValueText(before.lastX, kPlainNumber, kNoIndex));
        ResetExpression();
        return;
    }
    if (g_calc.opCount == before.opCount) return;  // stopped at an Enter marker
    PrintExpression(before);
}

void OpenParenKey(const KeyBefore& before) {
    if (before.rpn) return;
    StartIfIdle(before);
    TapePending().text.Append("( ");
}

void CloseParenKey(const KeyBefore& before) {
    if (before.rpn || (before.opCount == 0 && before.parenDepth == 0)) return;
    PendingExpression& pending = TapePending();
    AppendOperand(before);
    pending.text.Append(") ");
    pending.xWritten = true;
    if (g_calc.opCount == 0 && g_calc.parenDepth == 0) PrintExpression(before);
}

std::string FunctionName(const KeyBefore& before) {
    std::string name(TapeName(before.code));
    if (before.hyp && before.code >= code::kSin && before.code <= code::kAtan) name += 'h';
    return name;
}

// A function of a parenthesised group: the name goes in front of the group.
bool WrapLastGroup(const std::string& name) {
    PendingExpression& pending = TapePending();
    const std::string_view text = pending.text.View();
    // Where each token begins; every token is followed by one space.
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size();) {
        starts.push_back(at);
        const size_t space = text.find(' ', at);
        at = space == std::string_view::npos ? text.size() : space + 1;
    }
    int depth = 0;
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        const std::string_view token = text.substr(*start, 2);
        if (token == ") ") ++depth;
        if (token == "( " && --depth == 0) {
            std::string wrapped(text.substr(0, *start));
            wrapped += name;
            wrapped += ' ';
            wrapped += text.substr(*start);
            pending.text.Assign(wrapped);
            return true;
        }
    }
    return false;
}

// A percentage reads after its number, as on a printing calculator:
// 200 + 10 % = 220.
bool PrintsAfterOperand(FunctionCode code) { return code == code::kPercent; }

// In RPN a percentage is one of the number above it, which stays there:
// 200 Enter 10 % prints "10 % of 200 = 20".
std::string PercentBase(const KeyBefore& before) {
    if (!before.rpn || before.code != code::kPercent) return {};
    return " of " + TapeValueText(before.y, before.yTag, before.yIndex);
}

void FunctionKey(const KeyBefore& before) {
    const std::string name = FunctionName(before);
    const bool after = PrintsAfterOperand(before.code);
    PendingExpression& pending = TapePending();
    // An Enter marker alone opens no expression: the function prints its own line.
    const bool insideExpression = !before.rpn && (pending.text.length > 0 || before.parenDepth > 0 ||
                                                  (before.opCount > 0 && before.topOp != code::kEnter));
    if (insideExpression && pending.xWritten) {
        if (WrapLastGroup(name)) return;
    } else if (insideExpression) {
        const std::string value = OperandText(before);
        const std::string operand = after ? value + ' ' + name : name + ' ' + value;
        pending.operand.Assign(operand);
        pending.operandValue = X();
        return;
    }
    const std::string value = TapeValueText(before.x, before.xTag, before.xIndex);
    Print((after ? value + ' ' + name : name + ' ' + value) + PercentBase(before), kTapeGives);
}

// name = value, or name ← value; a label that names what the key is about
// ("PMT", "CFj 3") takes the name's place rather than following the value.
void PrintNamed(std::string_view name, std::string_view arrow, double value, ValueTag tag, uint16_t index) {
    TapeValue printed = FormatTapeValue(value, tag, index);
    std::string line;
    if (!printed.label.empty() && printed.label.starts_with(name)) {
        line = printed.label;
        printed.label.clear();
    } else {
        line = name;
    }
    AppendTapeLine(std::move(line), arrow, printed, value, tag, index);
}

void ConversionKey(const KeyBefore& before) {
    if (SameBits(X(), before.x)) return;  // a label put on a value changes nothing worth a line
    Print(TapeValueText(before.x, before.xTag, before.xIndex), kTapeBecomes);
}

bool NamesNumberedRegister(FunctionCode code) {
    return (code >= code::kDigit0 && code <= code::kDigit9) || code == code::kPoint || code == code::kComma ||
           code == code::kCFj;
}

// Whether the key completed the prefix pending before it (rather than
// cancelling it and running on its own).
bool CompletesPrefix(const KeyBefore& before) {
    if (before.prefix == kNoFunction || g_calc.pendingPrefix != kNoFunction) return false;
    return NamesNumberedRegister(before.code) || RegisterNamedBy(before.code) >= 0 ||
           IsOneOperationKey(PrefixOperation(before.prefix), before.code);
}

void RegisterKey(const KeyBefore& before) {
    const FunctionCode operation = PrefixOperation(before.prefix);
    std::string name(TapeName(operation));
    if (before.regOp != kNoFunction) name += TapeName(before.regOp);
    name += ' ';
    const bool recall = operation == code::kRecall;
    double value = X();
    ValueTag tag = XTag();
    uint16_t index = g_calc.stackIndex[0];
    if (NamesNumberedRegister(before.code)) {
        const int n = g_regs.cfLast;
        if (n < 10) name += '0';
        name += std::to_string(n);
        if (!recall) {
            value = RegisterValue(n);
            tag = RegisterTag(n);
            index = kNoIndex;
        }
    } else {
        name += TapeName(before.code);
        const int n = RegisterNamedBy(before.code);
        if (!recall && n >= 0 && before.regOp != kNoFunction) {
            value = RegisterValue(n);
            tag = kPlainNumber;
        }
    }
    PrintNamed(name, recall ? kTapeGives : kTapeStores, value, tag, index);
}

void FinancialKey(const KeyBefore& before, TapeKind kind) {
    const bool stored = kind == TapeKind::FinancialStore || before.entering;
    PrintNamed(TapeName(before.code), stored ? kTapeStores : kTapeGives, X(), XTag(), g_calc.stackIndex[0]);
}

void MemoryKey(const KeyBefore& before) {
    PrintNamed(TapeName(before.code), kTapeStores, g_regs.memoryValue, g_regs.memoryTag, kNoIndex);
}

// A key other than = that evaluated what was pending (a financial key on a
// typed number evaluates one operator first) ends the expression there.
void CompleteExpression(const KeyBefore& before) {
    if (before.rpn || g_calc.opCount >= before.opCount) return;
    PrintExpression(before, true);
}

void Record(const KeyBefore& before, bool accepted) {
    if (CompletesPrefix(before)) {
        RegisterKey(before);
        return;
    }
    // A key taken by a pending prefix (STO +, STO 4 of STO 47) prints nothing yet.
    if (before.prefix != kNoFunction && g_calc.pendingPrefix != kNoFunction) return;
    if (!accepted) return;
    const TapeKind kind = TapeKindOf(before.code);
    switch (kind) {
    case TapeKind::Silent: return;
    case TapeKind::Clear:
        if (g_calc.opCount == 0) ResetExpression();
        return;
    case TapeKind::Operator: OperatorKey(before); return;
    case TapeKind::Equals: EqualsKey(before); return;
    case TapeKind::OpenParen: OpenParenKey(before); return;
    case TapeKind::CloseParen: CloseParenKey(before); return;
    case TapeKind::Function: FunctionKey(before); return;
    case TapeKind::Constant: PrintNamed(FunctionName(before), kTapeGives, X(), XTag(), g_calc.stackIndex[0]); return;
    case TapeKind::Conversion: ConversionKey(before); return;
    case TapeKind::Financial:
    case TapeKind::FinancialStore:
        CompleteExpression(before);
        FinancialKey(before, kind);
        return;
    case TapeKind::Memory:
        CompleteExpression(before);
        MemoryKey(before);
        return;
    case TapeKind::MemoryRecall:
        PrintNamed(TapeName(before.code), kTapeGives, X(), XTag(), g_calc.stackIndex[0]);
        return;
    }
}

}  // namespace

TapeObserver::TapeObserver(FunctionCode code, const bool& accepted) : accepted_(accepted), recording_(TapeRecording()) {
    if (!recording_) return;
    before_ = {
        code,
        Entering(),
        EntryFlag(entry_flag::kHypPending),
        ModeFlag(mode_flag::kOperatorPending),
        CurrentInputMethod() == InputMethod::Rpn,
        X(),
        Y(),
        XTag(),
        YTag(),
        g_calc.stackIndex[0],
        g_calc.stackIndex[1],
        g_calc.opCount,
        TopOp(),
        g_calc.parenDepth,
        g_calc.pendingPrefix,
        g_calc.pendingRegOp,
        g_calc.lastOp,
        g_calc.lastX,
    };
}

TapeObserver::~TapeObserver() {
    if (recording_) Record(before_, accepted_);
}

}  // namespace tallix
