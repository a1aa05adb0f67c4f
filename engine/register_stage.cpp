// SPDX-License-Identifier: GPL-3.0-or-later
// The register stage of ProcessKey: the prefix keys STO, RCL and x<>, the keys
// that complete or cancel a pending prefix, and the memory keys.

#include "engine/register_stage.h"

#include "core/code_rewrite.h"
#include "core/records.h"
#include "engine/stages.h"
#include "functions/register_arithmetic.h"
#include "functions/registers.h"

namespace tallix {

namespace {

bool TwoDigitForm() {
    const FunctionCode p = g_calc.pendingPrefix;
    return p == code::kStoreTwo || p == code::kRecallTwo || p == code::kExchangeTwo;
}

bool TensDigitCollected() { return g_calc.pendingRegDigit != kNoTensDigit; }

void ClearPrefix() {
    g_calc.pendingPrefix = kNoFunction;
    g_calc.pendingRegOp = kNoFunction;
    g_calc.pendingRegDigit = kNoTensDigit;
}

void FinishNumbered(int n) {
    RunPendingOperation(n, XTag());
    g_regs.cfLast = static_cast<int16_t>(n);
    ClearPrefix();
}

// In the one-digit form the point reaches the registers 10 to 19; in the
// two-digit form it also ends a number after its first digit (STO 4 .).
void DecimalPointKey() {
    if (TwoDigitForm() && TensDigitCollected()) {
        FinishNumbered(g_calc.pendingRegDigit);
    } else {
        g_calc.pendingRegDigit = 1;
    }
}

void DigitKey(int d) {
    if (TwoDigitForm() && !TensDigitCollected()) {
        g_calc.pendingRegDigit = d;
        return;
    }
    const int tens = TensDigitCollected() ? g_calc.pendingRegDigit : 0;
    FinishNumbered(tens * 10 + d);
}

// CFj after a prefix addresses the cash flow after the current register.
// STO makes that register a cash flow: without a count of at least 1 it would
// end the list, and the amount stored would count for nothing.
bool CashFlowKey() {
    if (g_regs.cfLast + 1 >= kUserRegisters) return false;
    const int j = ++g_regs.cfLast;
    RunPendingOperation(j, tag::kCFj);
    int32_t& count = g_regs.cfCount[static_cast<size_t>(j)];
    if (PendingOperation() == code::kStore && count < 1) count = 1;
    if (!PendingArithmetic()) {
        SetXTag(tag::kCFj);
        g_calc.stackIndex[0] = static_cast<uint16_t>(j);
    }
    ClearPrefix();
    return true;
}

// Returns whether a pending prefix claimed the key. A key that neither
// completes nor extends the prefix cancels it; backspace is used up by the
// cancelling, the shift keys keep the prefix waiting, any other key then runs.
bool PendingPrefixKey(FunctionCode code) {
    if (code == code::kPoint || code == code::kComma) {
        DecimalPointKey();
        return true;
    }
    if (code >= code::kDigit0 && code <= code::kDigit9) {
        DigitKey(code - code::kDigit0);
        return true;
    }
    if (code == code::kCFj && CashFlowKey()) return true;
    if (IsRegisterArithmeticKey(code)) {
        g_calc.pendingRegOp = code;
        return true;
    }
    if (NamedRegisterKey(code) || OneOperationKey(code)) {
        ClearPrefix();
        return true;
    }
    if (IsShiftKey(code)) return false;
    ClearPrefix();
    return code == code::kBackspace;
}

bool IsPrefixKey(FunctionCode code) {
    return code == code::kExchange || code == code::kStore || code == code::kRecall ||
           (code >= code::kStoreOne && code <= code::kExchangeTwo);
}

}  // namespace

FunctionCode PendingOperation() { return PrefixOperation(g_calc.pendingPrefix); }

bool PendingArithmetic() { return IsRegisterArithmeticKey(g_calc.pendingRegOp); }

void RunPendingOperation(int n, ValueTag storeTag) {
    switch (PendingOperation()) {
    case code::kExchange: SwapRegister(n); break;
    case code::kStore: StoreRegister(X(), storeTag, g_calc.pendingRegOp, n); break;
    default: RecallRegister(g_calc.pendingRegOp, n); break;
    }
}

namespace {

bool ClaimRegisterKey(FunctionCode code) {
    if (g_calc.pendingPrefix != kNoFunction && PendingPrefixKey(code)) return true;
    if (IsPrefixKey(code)) {
        // Hardware keys arrive as plain STO, RCL and x<>; the keypad has
        // already chosen the form.
        g_calc.pendingPrefix = RegisterPrefixForm(code, HundredRegisters());
        g_calc.pendingRegDigit = kNoTensDigit;
        g_calc.pendingRegOp = kNoFunction;
        return true;
    }
    return MemoryKey(code);
}

}  // namespace

bool RegisterStage(FunctionCode code) {
    if (!ClaimRegisterKey(code)) return false;
    // A display-format key waiting for its digit is forgotten by any other
    // key; the format stage never sees the keys taken here.
    g_calc.pendingFormat = kNoFunction;
    return true;
}

}  // namespace tallix
