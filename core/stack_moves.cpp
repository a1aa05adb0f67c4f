// SPDX-License-Identifier: GPL-3.0-or-later
// The operand stack moves. Each level is a value with its tag and index, and
// they always move together.

#include <algorithm>

#include "core/records.h"
#include "core/stack.h"

namespace tallix {

namespace {

// A depth the records can hold whatever the configuration says.
int Levels(int depth) { return std::clamp(depth, 1, kStackLevels); }
int DepthInUse() { return Levels(StackDepth()); }
// Rolls use the configured RPN depth in every input method.
int RollDepth() { return Levels(RpnStackSize()); }

void CopyLevel(int to, int from) {
    const auto t = static_cast<size_t>(to);
    const auto f = static_cast<size_t>(from);
    g_calc.stackValue[t] = g_calc.stackValue[f];
    g_calc.stackTag[t] = g_calc.stackTag[f];
    g_calc.stackIndex[t] = g_calc.stackIndex[f];
}

struct StackLevel {
    double value;
    ValueTag tag;
    uint16_t index;
};

StackLevel LevelAt(int n) {
    const auto i = static_cast<size_t>(n);
    return {g_calc.stackValue[i], g_calc.stackTag[i], g_calc.stackIndex[i]};
}

void PutLevel(int n, const StackLevel& level) {
    const auto i = static_cast<size_t>(n);
    g_calc.stackValue[i] = level.value;
    g_calc.stackTag[i] = level.tag;
    g_calc.stackIndex[i] = level.index;
}

void SwapLevels(int a, int b) {
    const auto i = static_cast<size_t>(a);
    const auto j = static_cast<size_t>(b);
    std::swap(g_calc.stackValue[i], g_calc.stackValue[j]);
    std::swap(g_calc.stackTag[i], g_calc.stackTag[j]);
    std::swap(g_calc.stackIndex[i], g_calc.stackIndex[j]);
}

void LiftOver(int depth) {
    for (int i = depth - 1; i >= 1; --i) CopyLevel(i, i - 1);
}

void DropOver(int depth) {
    for (int i = 0; i + 1 < depth; ++i) CopyLevel(i, i + 1);
}

// X with the lift rule used wherever a value is recalled without consuming X.
void LastX() {
    LiftForNewValue();
    RecallLastX();
}

}  // namespace

void Lift() { LiftOver(DepthInUse()); }

void LiftForNewValue() {
    if (EntryFlag(entry_flag::kLiftEnabled) || (ModeFlag(mode_flag::kRpn) && Entering())) Lift();
}

void Drop() { DropOver(DepthInUse()); }

void Fill() {
    for (int i = 1; i < DepthInUse(); ++i) CopyLevel(i, 0);
}

// A roll is a drop or a lift that puts the level it pushes out back in at the
// other end. (Written as a chain of adjacent swaps, R↑ was vectorised by
// g++ 12.2 at -O2 into code that left the stack as it was.)
void RollDown() {
    const int depth = RollDepth();
    const StackLevel x = LevelAt(0);
    DropOver(depth);
    PutLevel(depth - 1, x);
}

void RollUp() {
    const int depth = RollDepth();
    const StackLevel top = LevelAt(depth - 1);
    LiftOver(depth);
    PutLevel(0, top);
}

void Rot() {
    // (X, Y, Z) = (a, b, c) becomes (b, a, c), then (c, a, b).
    SwapLevels(0, 1);
    SwapLevels(0, 2);
}

void Over() {
    Lift();
    CopyLevel(0, 2);
}

void SwapXY() { SwapLevels(0, 1); }

bool StackMoveKey(FunctionCode code) {
    switch (code) {
    case code::kRollDown: RollDown(); return true;
    case code::kRollUp: RollUp(); return true;
    case code::kDrop: Drop(); return true;
    case code::kFill: Fill(); return true;
    case code::kSwapXY: SwapXY(); return true;
    case code::kLastX: LastX(); return true;
    case code::kRot: Rot(); return true;
    case code::kOver: Over(); return true;
    default: return false;
    }
}

}  // namespace tallix
