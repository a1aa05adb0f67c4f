// SPDX-License-Identifier: GPL-3.0-or-later
// The three input methods on one machine. RPN applies an operator at once;
// Simple and Precedence keep it pending on the operator stack, its left
// operand in the operand stack, until a later key completes it.

#include "engine/evaluate.h"

#include <cstdint>
#include <limits>

#include "core/records.h"
#include "engine/stages.h"
#include "finance/cash_flows.h"

namespace tallix {

namespace {

bool TopIs(OperatorClass kind) { return ClassOf(TopOp()) == kind; }

void ApplyTop() { ApplyOperator(PopOp()); }

// Precedence input completes what binds at least as tightly as the new
// operator; high operators complete nothing, so they group to the right.
void Reduce(OperatorClass kind) {
    if (kind == OperatorClass::Additive) {
        while (TopIs(OperatorClass::High) || TopIs(OperatorClass::Multiplicative)) ApplyTop();
    }
    if (kind == OperatorClass::Additive || kind == OperatorClass::Multiplicative) {
        while (TopIs(OperatorClass::High)) ApplyTop();
    }
}

// In Precedence, × or ÷ after + or - waits on top of it instead of completing it.
bool WaitsOnAdditive(OperatorClass kind) {
    return CurrentInputMethod() == InputMethod::Precedence && kind == OperatorClass::Multiplicative &&
           TopIs(OperatorClass::Additive);
}

// A second operator key in a row takes the first one back, with the copy of
// X that it lifted, so that the new operator stands exactly where the first
// stood: neither completing the first with its own operand nor leaving an
// extra level behind.
void WithdrawPendingOperator() {
    if (IsBinaryOperator(TopOp())) {
        PopOp();
        Drop();
    }
    SetModeFlag(mode_flag::kOperatorPending, false);
}

// False only when the operator would have to be pushed onto a full stack.
bool StageOperator(FunctionCode code, OperatorClass kind) {
    const InputMethod method = CurrentInputMethod();
    if (method != InputMethod::Rpn && ModeFlag(mode_flag::kOperatorPending) && !WaitsOnAdditive(kind)) {
        WithdrawPendingOperator();
    }
    if (method == InputMethod::Precedence) Reduce(kind);
    if (method == InputMethod::Rpn) {
        ApplyOperator(code);
        return true;
    }
    if (!WaitsOnAdditive(kind)) {
        if (TopOp() == code::kEnter) {
            ApplyOperator(code);
            PopOp();
            return true;
        }
        const bool arithmetic = kind != OperatorClass::High;
        if (TopOp() != code::kOpenParen && (method == InputMethod::Simple || arithmetic)) EvaluateOne();
    }
    if (!OpStackHasRoom()) return false;
    Lift();
    SetEntryFlag(entry_flag::kNoLift, true);
    PushOp(code);
    SetModeFlag(mode_flag::kOperatorPending, true);
    return true;
}

}  // namespace

// A marker on top is not an operator and stays where it is.
void EvaluateOne() {
    if (IsBinaryOperator(TopOp())) ApplyOperator(PopOp());
}

void EvaluateAll() {
    while (!OpStackIsEmpty() && TopOp() != code::kEnter) {
        const FunctionCode op = PopOp();
        if (ApplyOperator(op)) g_calc.lastOp = op;
    }
}

void EvaluateToParen() {
    while (!OpStackIsEmpty()) {
        const FunctionCode op = PopOp();
        if (op == code::kOpenParen) return;
        ApplyOperator(op);
    }
}

bool OperatorStage(FunctionCode code) {
    const OperatorClass kind = ClassOf(code);
    if (kind == OperatorClass::None) {
        SetModeFlag(mode_flag::kOperatorPending, false);
        return false;
    }
    if (OpStackHasRoom()) return StageOperator(code, kind);
    // A full stack may still take the operator when completing others makes
    // room; when it does not, the key is refused and nothing has changed.
    const CalcState before = g_calc;
    if (StageOperator(code, kind)) return true;
    g_calc = before;
    return false;
}

bool EnterKey() {
    const bool infix = CurrentInputMethod() != InputMethod::Rpn;
    if (infix && !OpStackHasRoom()) return false;
    Lift();
    SetEntryFlag(entry_flag::kNoLift, true);
    if (infix) PushOp(code::kEnter);
    return true;
}

bool EqualsKey() {
    bool accepted = true;
    if (TopOp() == kNoFunction) {
        if (g_calc.lastOp == code::kAmrt) {
            accepted = ContinueAmortization();
        } else if (IsBinaryOperator(g_calc.lastOp)) {
            // Repeat the last operation with its last right operand.
            Lift();
            SetX(g_calc.lastX);
            PushOp(g_calc.lastOp);
        }
    }
    EvaluateAll();
    g_calc.parenDepth = 0;
    return accepted;
}

bool OpenParenKey() {
    if (!EntryFlag(entry_flag::kLiftEnabled)) {
        if (!PushOp(code::kOpenParen)) return false;
        SetEntryFlag(entry_flag::kNoLift, true);
    }
    if (g_calc.parenDepth < std::numeric_limits<int16_t>::max()) ++g_calc.parenDepth;
    return true;
}

bool CloseParenKey() {
    if (TopOp() != code::kEnter) EvaluateToParen();
    if (g_calc.parenDepth > 0) --g_calc.parenDepth;
    return true;
}

}  // namespace tallix
