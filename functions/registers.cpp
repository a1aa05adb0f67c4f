// SPDX-License-Identifier: GPL-3.0-or-later
// The three register operations that the register stage and the other parts call.

#include "functions/registers.h"

#include "core/records.h"
#include "core/stack.h"
#include "functions/register_arithmetic.h"

namespace tallix {

namespace {

bool HasTag(int n) { return n >= 0 && n < kUserRegisters; }

// A number outside 0..123 names no register; the operations then change nothing.
bool IsRegister(int n) { return n >= 0 && n < kRegisterCount; }

// A cash flow brought into X from register n is labelled with its number.
void PlaceInX(TaggedValue v, int n) {
    SetX(v.value);
    SetXTag(v.tag);
    if (v.tag == tag::kCFj) g_calc.stackIndex[0] = static_cast<uint16_t>(n);
}

}  // namespace

ValueTag RegisterTag(int n) { return HasTag(n) ? g_regs.regTag[static_cast<size_t>(n)] : kPlainNumber; }

void StoreRegister(double value, ValueTag tag, FunctionCode op, int n) {
    if (!IsRegister(n)) return;
    TaggedValue result{value, tag};
    if (IsRegisterArithmeticKey(op)) {
        result = RegisterArithmetic(op, {RegisterValue(n), RegisterTag(n)}, result, Difference::Rounded);
    }
    RegisterValue(n) = result.value;
    if (HasTag(n)) {
        ValueTag& registerTag = g_regs.regTag[static_cast<size_t>(n)];
        // A cash flow stays a cash flow when a plain amount is stored over it.
        if (!(registerTag == tag::kCFj && result.tag == kPlainNumber)) registerTag = result.tag;
    }
    g_regDirty = true;
}

void RecallRegister(FunctionCode op, int n) {
    if (!IsRegister(n)) return;
    const TaggedValue stored{RegisterValue(n), RegisterTag(n)};
    TaggedValue result = stored;
    if (IsRegisterArithmeticKey(op)) {
        result = RegisterArithmetic(op, {X(), XTag()}, stored, Difference::Exact);
    } else {
        LiftForNewValue();
    }
    PlaceInX(result, n);
}

void SwapRegister(int n) {
    if (!IsRegister(n)) return;
    const TaggedValue stored{RegisterValue(n), RegisterTag(n)};
    RegisterValue(n) = X();
    if (HasTag(n)) g_regs.regTag[static_cast<size_t>(n)] = XTag();
    PlaceInX(stored, n);
    g_regDirty = true;
}

}  // namespace tallix
