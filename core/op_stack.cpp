// SPDX-License-Identifier: GPL-3.0-or-later
// The pending-operator stack of the infix input methods: operators, open
// parenthesis markers and Enter markers, oldest first.

#include <algorithm>

#include "core/records.h"
#include "core/stack.h"

namespace tallix {

namespace {

// A count the 40 places can hold, whatever a stored record says.
size_t Count() { return std::min<size_t>(g_calc.opCount, kOpStackSize); }

}  // namespace

bool OpStackHasRoom() { return Count() < kOpStackSize; }
bool OpStackIsEmpty() { return Count() == 0; }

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

}  // namespace tallix
