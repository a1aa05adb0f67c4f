// SPDX-License-Identifier: GPL-3.0-or-later
// The pending-operator stack of the infix input methods: operators, open
// parenthesis markers and Enter markers, oldest first.

#include <algorithm>

#include "engine/evaluate.h"
#include "engine/records.h"

namespace tallix {

namespace {

// A count the 40 places can hold, whatever a stored record says.
size_t Count() { return std::min<size_t>(g_calc.opCount, kOpStackSize); }

}  // namespace

bool OpStackHasRoom() { return Count() < kOpStackSize; }

bool PushOp(FunctionCode code) {
    if (!OpStackHasRoom()) return false;
    const size_t n = Count();
    g_calc.opStack[n] = code;
    g_calc.opCount = static_cast<uint16_t>(n + 1);
    return true;
}

FunctionCode PopOp() {
    const size_t n = Count();
    if (n == 0) return kNoFunction;
    g_calc.opCount = static_cast<uint16_t>(n - 1);
    return g_calc.opStack[n - 1];
}

FunctionCode TopOp() {
    const size_t n = Count();
    return n == 0 ? kNoFunction : g_calc.opStack[n - 1];
}

// A marker on top is not an operator and stays where it is.
void EvaluateOne() {
    if (IsBinaryOperator(TopOp())) ApplyOperator(PopOp());
}

void EvaluateAll() {
    while (Count() > 0 && TopOp() != code::kEnter) {
        const FunctionCode op = PopOp();
        if (ApplyOperator(op)) g_calc.lastOp = op;
    }
}

void EvaluateToParen() {
    while (Count() > 0) {
        const FunctionCode op = PopOp();
        if (op == code::kOpenParen) return;
        ApplyOperator(op);
    }
}

}  // namespace tallix
