// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/macro.h"

#include <cmath>

#include "core/code_rewrite.h"
#include "core/records.h"
#include "engine/dispatcher.h"

namespace tallix {

namespace {

// The last place is kept for the stop key.
constexpr int kRecordableKeys = kMacroSlots - 1;

bool Recording() { return ModeFlag(mode_flag::kMacroRecording); }
bool Playing() { return ModeFlag(mode_flag::kMacroPlaying); }
bool Paused() { return ModeFlag(mode_flag::kMacroPaused); }

bool ErrorInX() { return std::isinf(X()) && X() > 0; }

void Store(FunctionCode code) {
    g_macro.macroKeys[g_macro.macroLength] = code;
    ++g_macro.macroLength;
    g_macroDirty = true;
}

}  // namespace

bool RecordKey(FunctionCode code) {
    if (g_macro.macroLength >= kRecordableKeys) {
        if (code != code::kStop) {
            StopMacro();
            return false;
        }
        // Even a record whose length was never consistent gets no write past
        // its last place.
        if (g_macro.macroLength >= kMacroSlots) return false;
        Store(code);
        return true;
    }
    Store(IsIntegerMode() ? IntegerTwin(code) : code);
    return true;
}

void RecordToggle() {
    if (!Recording()) {
        // A new recording leaves any playback, a paused one included: left
        // paused, the recording would take no key until pause was pressed.
        SetModeFlag(mode_flag::kMacroPlaying | mode_flag::kMacroRunning | mode_flag::kMacroPaused, false);
        SetModeFlag(mode_flag::kMacroRecording, true);
        g_macro.macroLength = 0;
        RecordKey(InputMethodKey());
    } else if (Paused()) {
        SetModeFlag(mode_flag::kMacroPaused, false);
    }
}

void Play() {
    if (Recording()) StopMacro();
    if (Playing()) {
        if (Paused()) {
            SetModeFlag(mode_flag::kMacroPaused, false);
            RunMacro();
        }
        return;
    }
    // Fewer than three codes is no more than the input-method key and the
    // stop key: nothing to play (the frame says so).
    if (g_macro.macroLength < 3) return;
    g_calc.macroPos = 0;
    g_calc.macroResumeKey = InputMethodKey();
    RunMacro();
}

void PauseToggle() {
    if (Paused()) {
        SetModeFlag(mode_flag::kMacroPaused, false);
        if (Playing()) RunMacro();
    } else if (Recording()) {
        SetModeFlag(mode_flag::kMacroPaused, true);
        RecordKey(code::kPause);
    } else if (Playing()) {
        SetModeFlag(mode_flag::kMacroPaused, true);
    }
}

void StopMacro() {
    // Called from inside a playback (a recorded stop key, an error), the
    // running bit stays until the player loop ends, so that the stop key's
    // own bookkeeping takes no undo step: the whole playback is one step.
    const bool insidePlayback = ModeFlag(mode_flag::kMacroRunning);
    if (Recording()) {
        RecordKey(code::kStop);
        SetModeFlag(mode_flag::kMacroRecording, false);
    }
    if (Playing()) {
        SetModeFlag(mode_flag::kMacroPlaying, false);
        // The input method in use before the playback returns; that key is
        // part of the playback, not a step of its own.
        SetModeFlag(mode_flag::kMacroRunning, true);
        ProcessKey(g_calc.macroResumeKey);
    }
    SetModeFlag(mode_flag::kMacroPaused, false);
    SetModeFlag(mode_flag::kMacroRunning, insidePlayback);
}

void RunMacro() {
    if (g_calc.macroPos > g_macro.macroLength) return;
    SetModeFlag(mode_flag::kMacroPaused, false);
    SetModeFlag(mode_flag::kMacroPlaying | mode_flag::kMacroRunning, true);
    const int length = g_macro.macroLength < kMacroSlots ? g_macro.macroLength : kMacroSlots;
    while (!Paused() && g_calc.macroPos < length) {
        const FunctionCode code = g_macro.macroKeys[g_calc.macroPos];
        ++g_calc.macroPos;
        ProcessKey(code);
        if (ErrorInX()) StopMacro();
        if (!Playing()) break;
    }
    // Keys that run out without a stop key end the playback as the stop key
    // would, bringing the input method back.
    if (Playing() && !Paused() && g_calc.macroPos >= length) StopMacro();
    SetModeFlag(mode_flag::kMacroRunning, false);
}

}  // namespace tallix
