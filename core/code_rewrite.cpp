// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/code_rewrite.h"

#include "core/records.h"

namespace tallix {

// Maps function codes to other codes; a code that a rewrite does not list comes back unchanged,
// which lets the rewrites be chained. TranslateKeypadCode chains them for a key tap and asks for
// the radix, mode and register settings at each call, so a changed setting affects the next tap.
// PrefixOperation reverses RegisterPrefixForm without needing to know which setting chose the
// form.
FunctionCode SpaceToEnter(FunctionCode code) { return code == code::kSpace ? code::kEnter : code; }

FunctionCode IntegerTwin(FunctionCode code) {
    switch (code) {
    case code::kChangeSign: return code::kIntChangeSign;
    case code::kRnd: return code::kIntRound;
    case code::kAdd: return code::kIntAdd;
    case code::kSubtract: return code::kIntSubtract;
    case code::kMultiply: return code::kIntMultiply;
    case code::kDivide: return code::kIntDivide;
    case code::kMemoryAdd: return code::kIntMemoryAdd;
    case code::kMemorySubtract: return code::kIntMemorySubtract;
    default: return code;
    }
}

FunctionCode RegisterPrefixForm(FunctionCode code, bool hundredRegisters) {
    switch (code) {
    case code::kStore: return hundredRegisters ? code::kStoreTwo : code::kStoreOne;
    case code::kRecall: return hundredRegisters ? code::kRecallTwo : code::kRecallOne;
    case code::kExchange: return hundredRegisters ? code::kExchangeTwo : code::kExchangeOne;
    default: return code;
    }
}

FunctionCode PrefixOperation(FunctionCode code) {
    switch (code) {
    case code::kStoreOne:
    case code::kStoreTwo: return code::kStore;
    case code::kRecallOne:
    case code::kRecallTwo: return code::kRecall;
    case code::kExchangeOne:
    case code::kExchangeTwo: return code::kExchange;
    default: return code;
    }
}

FunctionCode TranslateKeypadCode(FunctionCode code) {
    if (code == code::kPoint && CommaRadix()) code = code::kComma;
    // The steps act on separate codes, so none undoes another: in integer mode 22 becomes 180,
    // which the register-prefix step leaves alone.
    if (IsIntegerMode()) code = IntegerTwin(code);
    return RegisterPrefixForm(code, HundredRegisters());
}

bool IsIntegerMode() {
    // The view is tested first, so the programmer page does not count as integer mode outside the
    // Advanced view.
    if (ViewMode() != View::Advanced) return false;
    const int page = KeyboardPage();
    return page == kProgrammerPage || (page == kUserPage && HasBit(g_config.config4, config4_field::kIntegerUserKeys));
}

}  // namespace tallix
