// SPDX-License-Identifier: GPL-3.0-or-later
// The memory keys: CM, M+, M-, SM, RM and the integer M+ and M-, which work on
// the memory register M directly, without a prefix.

#include "core/records.h"
#include "engine/evaluate.h"
#include "engine/register_stage.h"
#include "functions/register_arithmetic.h"
#include "functions/registers.h"

namespace tallix {

namespace {

TaggedValue Memory() { return {g_regs.memoryValue, g_regs.memoryTag}; }

void SetMemory(TaggedValue m) {
    g_regs.memoryValue = m.value;
    g_regs.memoryTag = m.tag;
}

// M+ and M- are register arithmetic with M as the left operand.
FunctionCode MemoryOperator(FunctionCode code) {
    switch (code) {
    case code::kMemoryAdd: return code::kAdd;
    case code::kMemorySubtract: return code::kSubtract;
    case code::kIntMemoryAdd: return code::kIntAdd;
    case code::kIntMemorySubtract: return code::kIntSubtract;
    default: return kNoFunction;
    }
}

}  // namespace

bool MemoryKey(FunctionCode code) {
    switch (code) {
    case code::kClearMemory: SetMemory({0.0, kPlainNumber}); break;
    case code::kMemoryAdd:
    case code::kMemorySubtract:
    case code::kIntMemoryAdd:
    case code::kIntMemorySubtract:
        SetMemory(RegisterArithmetic(MemoryOperator(code), Memory(), {X(), XTag()}, Difference::Rounded));
        break;
    case code::kStoreMemory: SetMemory({X(), XTag()}); break;
    case code::kRecallMemory:
        LiftForNewValue();
        SetX(g_regs.memoryValue);
        SetXTag(g_regs.memoryTag);
        break;
    default: return false;
    }
    g_regDirty = true;
    return true;
}

}  // namespace tallix
