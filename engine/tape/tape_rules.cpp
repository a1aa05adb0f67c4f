// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tape/tape_rules.h"

#include <array>

#include "core/drawn_labels.h"

namespace tallix {

namespace {

// A group without a row is silent, so its keys print only if they have key rows of their own.
struct GroupRule {
    CodeGroup group;
    TapeKind kind;
};

// Every group prints one way, unless a key below says otherwise.
constexpr GroupRule kGroupRules[] = {
    {CodeGroup::BinaryOperator, TapeKind::Operator},
    {CodeGroup::IntegerVariantBinaryOperator, TapeKind::Operator},
    {CodeGroup::Evaluation, TapeKind::Equals},
    {CodeGroup::Memory, TapeKind::Memory},
    {CodeGroup::IntegerVariantMemory, TapeKind::Memory},
    {CodeGroup::Function, TapeKind::Function},
    {CodeGroup::ProgrammerFunction, TapeKind::Function},
    {CodeGroup::FinancialFunction, TapeKind::Function},
    {CodeGroup::Statistics, TapeKind::Function},
    {CodeGroup::DateAndTime, TapeKind::Function},
    {CodeGroup::IntegerVariant, TapeKind::Function},
    {CodeGroup::FinancialRegister, TapeKind::Financial},
    {CodeGroup::DateAndTimeRegister, TapeKind::FinancialStore},
    {CodeGroup::DateConstant, TapeKind::Financial},
    {CodeGroup::Unit, TapeKind::Conversion},
    {CodeGroup::TimeUnit, TapeKind::Conversion},
    {CodeGroup::WordType, TapeKind::Conversion},
};

struct KeyRule {
    FunctionCode code;
    TapeKind kind;
};

namespace c = code;

constexpr KeyRule kKeyRules[] = {
    // The clears that end a calculation; CE, CLx and the register clears do not.
    {c::kClearAllCA, TapeKind::Clear},
    {c::kClear, TapeKind::Clear},
    {c::kClearAllCLA, TapeKind::Clear},
    {c::kClearKey, TapeKind::Clear},
    {c::kOpenParen, TapeKind::OpenParen},
    {c::kCloseParen, TapeKind::CloseParen},
    {c::kRecallMemory, TapeKind::MemoryRecall},
    // Keys that make a new value rather than change X.
    {c::kPi, TapeKind::Constant},
    {c::kRan, TapeKind::Constant},
    {c::kSumX, TapeKind::Constant},
    {c::kSumX2, TapeKind::Constant},
    {c::kSumY, TapeKind::Constant},
    {c::kSumY2, TapeKind::Constant},
    {c::kSumXY, TapeKind::Constant},
    {c::kStatN, TapeKind::Constant},
    {c::kMeanX, TapeKind::Constant},
    {c::kMeanXW, TapeKind::Constant},
    {c::kMeanY, TapeKind::Constant},
    {c::kStdDev, TapeKind::Constant},
    {c::kPopStdDev, TapeKind::Constant},
    {c::kNPV, TapeKind::Constant},
    {c::kIRR, TapeKind::Constant},
    {c::kNow, TapeKind::Constant},
    // hyp is a prefix; the sign keys are part of typing a number.
    {c::kHyp, TapeKind::Silent},
    {c::kIntChangeSign, TapeKind::Silent},
    {c::kCFj, TapeKind::FinancialStore},
    {c::kNj, TapeKind::FinancialStore},
    {c::kTimesP, TapeKind::Function},
    {c::kDivideP, TapeKind::Function},
};

// The first row with the code wins, so a second row for the same key would have no effect.
const KeyRule* FindKeyRule(FunctionCode code) {
    for (const KeyRule& rule : kKeyRules) {
        if (rule.code == code) return &rule;
    }
    return nullptr;
}

}  // namespace

namespace {

TapeKind LookUpKind(FunctionCode code) {
    if (const KeyRule* rule = FindKeyRule(code)) return rule->kind;
    const FunctionCodeInfo* info = FindFunctionCode(code);
    // KindByCode asks for every number in the range, so a number without an entry needs an answer
    // too.
    if (!info) return TapeKind::Silent;
    for (const GroupRule& rule : kGroupRules) {
        if (rule.group == info->group) return rule.kind;
    }
    return TapeKind::Silent;
}

// Every key asks: the two tables are resolved once into one row per code.
const std::array<TapeKind, kFunctionCodeCount>& KindByCode() {
    // Filled on the first call and constant afterwards. LookUpKind must not call TapeKindOf, which
    // would enter this initialisation again while it is still running.
    static const std::array<TapeKind, kFunctionCodeCount> kinds = [] {
        std::array<TapeKind, kFunctionCodeCount> resolved{};
        for (int c = 0; c < kFunctionCodeCount; ++c) resolved[static_cast<size_t>(c)] = LookUpKind(c);
        return resolved;
    }();
    return kinds;
}

}  // namespace

TapeKind TapeKindOf(FunctionCode code) {
    // Tested before the cast, since a code of -1 would turn into a huge index and the array does
    // not check it.
    if (code < 0 || code >= kFunctionCodeCount) return TapeKind::Silent;
    return KindByCode()[static_cast<size_t>(code)];
}

// The sign the key shows: "yˣ" rather than the table's "y^x", "+" for the integer "+".
std::string_view TapeName(FunctionCode code) { return DrawnLabelOf(code).text; }

}  // namespace tallix
