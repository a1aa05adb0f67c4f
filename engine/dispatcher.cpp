// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/dispatcher.h"

#include "core/code_rewrite.h"
#include "core/records.h"
#include "engine/entry.h"
#include "engine/evaluate.h"
#include "engine/macro.h"
#include "engine/stages.h"
#include "engine/tape/tape_recorder.h"
#include "engine/undo.h"
#include "functions/integer_ops.h"
#include "functions/registers.h"

namespace tallix {

namespace {

using StageFn = bool (*)(FunctionCode);

// Order matters: ClaimedByAStage tries these from left to right and stops at the first one that
// returns true. OperatorStage is left out because it runs last and looks after kOperatorPending
// itself, while a claim by one of these clears that flag.
constexpr StageFn kStages[] = {
    RegisterStage, FormatStage, ModeStage, FinancialRegisterStage, ExecuteFunction, ProcessUnitKey,
};

// Relies on the macro codes being contiguous from kRecord to kStop. EndOfEntry and the recording
// step in ProcessKey both exempt these codes.
bool IsMacroKey(FunctionCode code) { return code >= code::kRecord && code <= code::kStop; }

bool IsDecimalDigit(FunctionCode code) { return code >= code::kDigit0 && code <= code::kDigit9; }

bool TypingDecimal() { return Entering() && CurrentBase() == NumberBase::Decimal; }

// Codes 0..20 and the decimal-entry twins; the base switches of the own switch
// come first, as each digit implies the smallest base that can show it.
bool EntryGroupKey(FunctionCode code) {
    // Read before any switch below, so the hex branch has to ask CurrentBase() again instead of
    // trusting this copy.
    const NumberBase base = CurrentBase();
    // A digit the base cannot show goes straight to Decimal: 7 typed in Binary switches there, not
    // to Octal, while 7 in Octal stays. 8 and 9 leave Octal as well.
    if (code >= code::kDigit2 && code <= code::kDigit7) {
        if (base == NumberBase::Binary) SetNumberBase(NumberBase::Decimal);
    } else if (code == code::kDigit8 || code == code::kDigit9) {
        if (base == NumberBase::Binary || base == NumberBase::Octal) SetNumberBase(NumberBase::Decimal);
    } else if (code >= code::kHexA && code <= code::kHexF) {
        // A hex letter may change the base only in integer mode. Elsewhere it is refused unless
        // the base is already Hexadecimal.
        if (IsIntegerMode() && base != NumberBase::Hexadecimal) SetNumberBase(NumberBase::Hexadecimal);
        if (CurrentBase() != NumberBase::Hexadecimal) return false;
    } else if (code == code::kPoint || code == code::kComma || code == code::kEEX) {
        if (base != NumberBase::Decimal) return false;
    }
    return EntryKey(code);
}

void NegateX() {
    const ValueTag tag = XTag();
    // A unit tag survives the sign change; a word type is dropped, so the negated value becomes a
    // plain number.
    const bool keepTag = TagKind(tag) != UnitKind::None && TagKind(tag) != UnitKind::WordType;
    SetX(-X());
    SetXTag(keepTag ? tag : kPlainNumber);
    // EndOfEntry counts kChangeSign as the end of an entry only when none is open, so this must be
    // cleared before it runs.
    SetEntryFlag(entry_flag::kEntering, false);
}

void RecallWithTag(int n, ValueTag tag) {
    RecallRegister(kNoFunction, n);
    SetXTag(tag);
    // Makes EndOfEntry switch the stack lift off, so the next number replaces the recalled value
    // instead of pushing it up.
    SetEntryFlag(entry_flag::kNoLift, true);
}

// A number typed before the record or play key is complete, as after any
// other key that ends an entry: the next number goes above it.
void EndEntry() {
    if (!Entering()) return;
    // EndOfEntry skips macro keys, so without this the number would still be open when recording
    // or playing starts.
    SetEntryFlag(entry_flag::kEntering, false);
    SetEntryFlag(entry_flag::kLiftEnabled, true);
}

// Two flags encode three methods: Simple is both clear, and setting both here keeps RPN and
// precedence from being on together.
void SetInputMethod(InputMethod method) {
    SetModeFlag(mode_flag::kRpn, method == InputMethod::Rpn);
    SetModeFlag(mode_flag::kPrecedence, method == InputMethod::Precedence);
    SetModeFlag(mode_flag::kRefreshKeypad, true);
}

// The codes no stage claimed. May rewrite the code for the rest of ProcessKey
// (backspace that became CLx, drop or hyp; integer +/- inside a decimal entry).
bool OwnSwitch(FunctionCode& code) {
    switch (code) {
    case code::kChangeSign:
        if (TypingDecimal()) return EntryKey(code);
        NegateX();
        return true;
    case code::kBackspace:
        // Backspace after hyp cancels it: passed on as kHyp, the code makes EndOfEntry toggle
        // kHypPending off again.
        if (EntryFlag(entry_flag::kHypPending)) {
            code = code::kHyp;
            return true;
        }
        if (Entering()) EntryKey(code);
        // Not an else, because EntryKey may have closed the entry by removing its last character.
        // The same key press then goes on to clear X or drop the stack.
        if (!Entering()) {
            if (ConfigBit2(config2_field::kBackspaceDrops)) {
                // The rewritten code is what EndOfEntry, RecordKey and lastKey receive, so a macro
                // is given the drop or the clear, not a backspace.
                code = code::kDrop;
                Drop();
            } else {
                code = code::kClearEntry;
                SetX(0.0);
                SetEntryFlag(entry_flag::kNoLift, true);
            }
        }
        return true;
    case code::kIntChangeSign:
        // Inside a decimal entry the integer sign key is the sign key: the
        // entry stays open, so 12 +/- 3 is -123 and not two numbers.
        if (TypingDecimal()) {
            // EndOfEntry leaves an open entry alone for kChangeSign, which is why the code is
            // rewritten and not just handled here.
            code = code::kChangeSign;
            return EntryKey(code);
        }
        IntegerNegateX();
        SetEntryFlag(entry_flag::kEntering, false);
        return true;
    case code::kEnter: return EnterKey();
    case code::kEquals: return EqualsKey();
    case code::kShow: SetEntryFlag(entry_flag::kShowMode, !EntryFlag(entry_flag::kShowMode)); return true;
    case code::kClearAllCA:
    case code::kClearAllCLA:
        ClearAll();
        SetModeFlag(mode_flag::kRefreshKeypad, true);
        return true;
    case code::kClear:
    case code::kClearKey:
        // Only a macro that is both playing and paused is stopped by this key.
        if (ModeFlag(mode_flag::kMacroPlaying) && ModeFlag(mode_flag::kMacroPaused)) StopMacro();
        ResetStack();
        SetModeFlag(mode_flag::kRefreshKeypad, true);
        return true;
    case code::kClearEntry:
    case code::kClearX:
        SetX(0.0);
        SetEntryFlag(entry_flag::kNoLift, true);
        return true;
    case code::kClearRegisters:
        ClearUserRegisters();
        ClearFinancial();
        ClearStatistics();
        // Keeps the stack lift as it was before the key, since EndOfEntry then skips its lift
        // rule.
        SetEntryFlag(entry_flag::kKeepLift, true);
        return true;
    case code::kClearFinancial:
        ClearFinancial();
        RecallWithTag(reg::kPYR, tag::kPYR);
        return true;
    case code::kClearStatistics: ClearStatistics(); return true;
    case code::kClearDates:
        ClearDates();
        RecallWithTag(reg::kFps, tag::kFps);
        return true;
    case code::kRollDown:
    case code::kRollUp:
    case code::kDrop:
    case code::kFill:
    case code::kSwapXY:
    case code::kLastX:
    case code::kRot:
    case code::kOver: return StackMoveKey(code);
    case code::kOpenParen: return OpenParenKey();
    case code::kCloseParen: return CloseParenKey();
    case code::kSimp: SetInputMethod(InputMethod::Simple); return true;
    case code::kPrc: SetInputMethod(InputMethod::Precedence); return true;
    case code::kRpn: SetInputMethod(InputMethod::Rpn); return true;
    case code::kRecord:
        // Closes the number only when recording is about to start; the press that ends a recording
        // leaves an open entry alone.
        if (!ModeFlag(mode_flag::kMacroRecording)) EndEntry();
        RecordToggle();
        return true;
    case code::kPlay:
        if (!ModeFlag(mode_flag::kMacroPlaying)) EndEntry();
        Play();
        return true;
    case code::kPause: PauseToggle(); return true;
    case code::kStop: StopMacro(); return true;
    default:
        if (code >= code::kDigit0 && code <= code::kBackspace) return EntryGroupKey(code);
        return false;
    }
}

// End of entry and the stack-lift rule.
void EndOfEntry(FunctionCode code, bool& accepted) {
    // A pending prefix holds the entry open and sets kPrefixConsumed, so that the key completing
    // it ends the entry even when it is a digit. For 12, a prefix key and then 5, the 5 finds no
    // prefix pending but the flag set, so 12 is complete and the next number lifts it.
    const bool prefixPending = g_calc.pendingPrefix != kNoFunction;
    const bool endsEntry =
        (!prefixPending && (code > code::kBackspace || EntryFlag(entry_flag::kPrefixConsumed)) && !IsMacroKey(code)) ||
        (!Entering() && code == code::kChangeSign);
    if (!endsEntry) {
        if (prefixPending) SetEntryFlag(entry_flag::kPrefixConsumed, true);
        return;
    }
    SetEntryFlag(entry_flag::kEntering | entry_flag::kPrefixConsumed, false);
    if (code == code::kHyp) {
        SetEntryFlag(entry_flag::kHypPending, !EntryFlag(entry_flag::kHypPending));
        // OwnSwitch has no case for kHyp, so unless a stage claimed it the key arrives here as
        // refused.
        accepted = true;
    } else {
        SetEntryFlag(entry_flag::kHypPending, false);
    }
    if (!EntryFlag(entry_flag::kKeepLift)) {
        // kNoLift works once: it turns the lift off for the next number and is cleared along with
        // it. A key that sets neither flag turns the lift on.
        if (EntryFlag(entry_flag::kNoLift)) {
            SetEntryFlag(entry_flag::kLiftEnabled | entry_flag::kNoLift, false);
        } else {
            SetEntryFlag(entry_flag::kLiftEnabled, true);
        }
    }
    SetEntryFlag(entry_flag::kKeepLift, false);
}

// A digit for the operator stage alone (OnlyTheOperatorStageTakes) typed into
// an open entry leaves the entry open, so the key is typed through and makes
// no undo step: it needs no before-copy. (The flag a consumed prefix leaves
// makes the digit end the entry.)
bool ExtendsEntry(FunctionCode code, bool operatorStageAlone) {
    return operatorStageAlone && IsDecimalDigit(code) && Entering() && !EntryFlag(entry_flag::kPrefixConsumed);
}

// Offers the code to the stages in chain order; whether one claimed it.
bool ClaimedByAStage(FunctionCode code) {
    for (StageFn stage : kStages) {
        if (stage(code)) {
            SetModeFlag(mode_flag::kOperatorPending, false);
            return true;
        }
    }
    return OperatorStage(code);
}

// An unlocked shift lasts for one accepted key. A refused key does not get here, so the shift
// stays on for another try.
void ReleaseShift() {
    if (ViewFlag(view_flag::kShiftLocked)) return;
    if (EntryFlag(entry_flag::kShift) || ViewFlag(view_flag::kRightShift)) {
        SetModeFlag(mode_flag::kRefreshKeypad, true);
    }
    SetEntryFlag(entry_flag::kShift, false);
    SetViewFlag(view_flag::kRightShift, false);
}

}  // namespace

// ProcessKey lets these codes bypass kStages in Decimal with no prefix pending. A code placed
// between kAdd and kEquals would bypass them too.
bool OnlyTheOperatorStageTakes(FunctionCode code) {
    return IsDecimalDigit(code) || (code >= code::kAdd && code <= code::kEquals);
}

// While this holds, ProcessKey neither takes a before-copy nor pushes an undo step, so a prefix
// and the keys completing it undo as one.
bool AnyPrefixPending() {
    return g_calc.pendingPrefix != kNoFunction || EntryFlag(entry_flag::kHypPending) ||
           g_calc.pendingFormat != kNoFunction;
}

bool ProcessKey(FunctionCode code) {
    // Both states are sampled before anything runs, because the stages and EndOfEntry can change
    // them.
    const bool enteringAtStart = Entering();
    const bool prefixActive = AnyPrefixPending();
    code = SpaceToEnter(code);
    const bool shiftKey = IsShiftKey(code);
    // With a prefix pending a digit may be its argument, and in other bases the stages may want
    // it, so those cases take the full chain.
    const bool operatorStageAlone =
        OnlyTheOperatorStageTakes(code) && !prefixActive && CurrentBase() == NumberBase::Decimal;
    const bool extendsEntry = ExtendsEntry(code, operatorStageAlone);

    // Must come before the base reset and the stages, so that the copy holds the state from before
    // the key.
    if (!prefixActive && !ModeFlag(mode_flag::kMacroRunning) && !shiftKey && !extendsEntry) BeginKey();
    if (CurrentBase() != NumberBase::Decimal && !IsIntegerMode()) SetNumberBase(NumberBase::Decimal);

    bool accepted = true;
    const TapeObserver tape(code, accepted);
    bool claimed = false;
    if (!operatorStageAlone) {
        claimed = ClaimedByAStage(code);
    } else if (IsDecimalDigit(code)) {
        // What the operator stage does with a code that is no operator.
        SetModeFlag(mode_flag::kOperatorPending, false);
    } else {
        claimed = OperatorStage(code);
    }

    // An unclaimed shift key skips EndOfEntry, ReleaseShift, recording and undo, so pressing shift
    // in the middle of a number leaves the entry open.
    if (!claimed && shiftKey) {
        ToggleShift(code == code::kShift ? 0 : (code == code::kLeftShift ? 1 : 2));
    } else {
        if (!claimed) accepted = OwnSwitch(code);

        // Runs before accepted is tested, as it can turn a refused kHyp into an accepted key.
        EndOfEntry(code, accepted);
        if (accepted) ReleaseShift();

        if (ModeFlag(mode_flag::kMacroRecording) && !ModeFlag(mode_flag::kMacroPaused) && !IsMacroKey(code)) {
            // When the key cannot be recorded it counts as refused, so it makes no undo step and
            // does not become lastKey.
            if (!RecordKey(code)) accepted = false;
        }

        // True when the entry was open both before and after the key. In 123 the 1 opens the entry
        // and pushes a step, while 2 and 3 push none.
        const bool typedThrough = enteringAtStart && Entering();
        if (accepted && !typedThrough && !AnyPrefixPending() && !ModeFlag(mode_flag::kMacroRunning)) PushUndo();
    }

    if (accepted) {
        // Shift keys are stored here too, because ToggleShift compares against lastKey to spot a
        // second press; lastRepeatKey passes over them.
        g_calc.lastKey = code;
        if (!shiftKey) g_calc.lastRepeatKey = code;
    }
    return accepted;
}

// Here 1 is the plane held in kShift, 2 the one in kRightShift, and 0 lets the current state
// choose. With two planes and neither option set, repeated 0 goes off, 1, 2, off. With locking it
// goes off, 1, 1 locked, 2, 2 locked, off.
void ToggleShift(int which) {
    const uint16_t mode = g_config.config2;
    const bool sticky = HasBit(mode, config2_field::kStickyShift);
    // Sticky takes precedence when both options are set.
    const bool locking = !sticky && HasBit(mode, config2_field::kLockingShift);
    const bool shift = EntryFlag(entry_flag::kShift);
    const bool right = ViewFlag(view_flag::kRightShift);
    const bool locked = ViewFlag(view_flag::kShiftLocked);

    if (which == 0) {
        if (!shift) {
            which = right ? 2 : 1;
        } else {
            which = ((locking && !locked) || ShiftPlaneCount() < 2) ? 1 : 2;
        }
    }

    const bool first = which == 1;
    const bool active = first ? shift : right;
    const FunctionCode ownKey = first ? code::kLeftShift : code::kRightShift;
    // lastKey still names the previous key, as ProcessKey updates it after this call.
    const bool repeated = g_calc.lastKey == code::kShift || g_calc.lastKey == ownKey;

    bool nowActive;
    if (locking && active && !locked && repeated) {
        SetViewFlag(view_flag::kShiftLocked, true);
        nowActive = true;
    } else {
        nowActive = !active;
        if (locking) SetViewFlag(view_flag::kShiftLocked, false);
    }

    if (first) {
        SetEntryFlag(entry_flag::kShift, nowActive);
    } else {
        SetViewFlag(view_flag::kRightShift, nowActive);
    }
    // Sticky locks at the first press, so ReleaseShift leaves the plane on until a shift key
    // changes it.
    if (nowActive && sticky) SetViewFlag(view_flag::kShiftLocked, true);
    if (!nowActive) SetViewFlag(view_flag::kShiftLocked, false);
    // The planes exclude each other: whichever one was toggled, the other is switched off.
    if (first) {
        SetViewFlag(view_flag::kRightShift, false);
    } else {
        SetEntryFlag(entry_flag::kShift, false);
    }
}

}  // namespace tallix
