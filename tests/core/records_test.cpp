// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "tests/support/records_fixture.h"

namespace tallix {
namespace {

using testing::RecordsTest;

// Checks the global records that hold configuration, registers, calculator state, macro and user
// keys: their defaults, their packed bit fields, and the functions that change them. The tests
// write the globals directly, call one function and read back both the value and its side effects,
// such as a dirty flag. They count on starting from the state that the fixture leaves, which the
// first test spells out.
class Records : public RecordsTest {};

TEST_F(Records, FirstStartDefaults) {
    EXPECT_EQ(g_config.configVersion, 7);
    EXPECT_EQ(g_config.config1, 0x290);
    EXPECT_EQ(g_config.config2, 0x2);
    // The depth is stored from bit 2 of config1: 0x290 contains 0x10, which is 4 << 2.
    EXPECT_EQ(RpnStackSize(), 4);
    EXPECT_EQ(DefaultWordTypeIndex(), 5);
    EXPECT_TRUE(HundredRegisters());
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Simple);

    EXPECT_EQ(g_regs.regVersion, 7);
    EXPECT_EQ(g_regs.reg[reg::kPYR], 12.0);
    EXPECT_EQ(g_regs.reg[reg::kDpy], 365.25);
    // Days per month follow from the two constants above: 365.25 / 12 = 30.4375.
    EXPECT_EQ(g_regs.reg[reg::kDpm], 30.4375);
    EXPECT_EQ(g_regs.reg[reg::kDpw], 7.0);
    EXPECT_EQ(g_regs.reg[reg::kHpd], 24.0);
    EXPECT_EQ(g_regs.reg[reg::kFps], 30.0);
    EXPECT_EQ(g_regs.cfLast, -1);

    EXPECT_EQ(g_calc.version, 7);
    EXPECT_EQ(ViewMode(), View::Advanced);
    for (int i = 0; i < kStackLevels; ++i) {
        EXPECT_EQ(g_calc.stackValue[i], 0.0);
        EXPECT_EQ(g_calc.stackTag[i], 0);
        EXPECT_EQ(g_calc.stackIndex[i], kNoIndex);
    }
    EXPECT_EQ(g_calc.pendingPrefix, kNoFunction);
    EXPECT_EQ(g_calc.pendingFormat, kNoFunction);
    EXPECT_EQ(g_calc.lastOp, kNoFunction);
    EXPECT_TRUE(ModeFlag(mode_flag::kRefreshKeypad));

    EXPECT_EQ(g_macro.macroLength, 0);
    for (int32_t k : g_userKeys.keys) EXPECT_EQ(k, kNoFunction);
    // The defaults themselves do not count as a change, so no record starts out marked dirty.
    EXPECT_FALSE(g_configDirty || g_regDirty || g_macroDirty || g_userKeysDirty);
}

TEST_F(Records, ConfigBitFieldsReadAndWriteTheirOwnBits) {
    g_config.config1 = 0;
    config1_field::kRpnStackSize.Set(g_config.config1, 20);
    config1_field::kDisplayDigits.Set(g_config.config1, 13);
    config1_field::kDisplayFormat.Set(g_config.config1, 3);
    // The fields do not overlap: 0x50 for the depth, 0xD000 for the digits and 0xC00 for the
    // format add up to 0xDC50.
    EXPECT_EQ(g_config.config1, (20 << 2) | (13 << 12) | (3 << 10));
    EXPECT_EQ(RpnStackSize(), 20);
    EXPECT_EQ(ConfiguredDisplayFormat(), DisplayFormat::Fixed);
    EXPECT_EQ(DisplayDigitsSetting(), 13);
    config1_field::kRpnStackSize.Set(g_config.config1, 8);
    EXPECT_EQ(DisplayDigitsSetting(), 13) << "setting one field leaves its neighbours";
}

TEST_F(Records, RpnDepthIsClampedIntoFourToTwenty) {
    config1_field::kRpnStackSize.Set(g_config.config1, 24);
    ClampRpnStackSize();
    EXPECT_EQ(RpnStackSize(), 20);
    EXPECT_TRUE(g_configDirty);
    // Cleared by hand so that the next check sees only what the next call does. The last call
    // finds 4, already in range, and has to leave the flag down.
    g_configDirty = false;
    config1_field::kRpnStackSize.Set(g_config.config1, 2);
    ClampRpnStackSize();
    EXPECT_EQ(RpnStackSize(), 4);
    EXPECT_TRUE(g_configDirty);
    g_configDirty = false;
    ClampRpnStackSize();
    EXPECT_FALSE(g_configDirty);
}

TEST_F(Records, StackDepthFollowsTheInputMethod) {
    // Outside RPN the configured depth plays no part: it is 4 by default, yet 20 levels are in
    // use.
    EXPECT_EQ(StackDepth(), 20);
    config1_field::kRpnStackSize.Set(g_config.config1, 8);
    SetModeFlag(mode_flag::kRpn, true);
    EXPECT_EQ(StackDepth(), 8);
}

TEST_F(Records, AccessorsSetValuesTagsAndIndexes) {
    g_calc.stackIndex[0] = 3;
    SetX(5.0);
    // Setting X by value also drops the index that belonged to the old X.
    EXPECT_EQ(g_calc.stackIndex[0], kNoIndex);
    SetXTag(1903);
    SetY(2.0);
    SetYTag(1901);
    SaveLastX();
    SetX(1.0);
    // Last X brings back the value together with its tag, and replaces X without lifting the
    // stack: Y is still 2.0 afterwards.
    RecallLastX();
    EXPECT_EQ(X(), 5.0);
    EXPECT_EQ(XTag(), 1903);
    EXPECT_EQ(Y(), 2.0);
    EXPECT_EQ(YTag(), 1901);
}

TEST_F(Records, ClearDatesRestoresTheConstantsButKeepsFramesPerSecond) {
    g_regs.reg[reg::kDate] = 5;
    g_regs.reg[reg::kDpy] = 360;
    g_regs.reg[reg::kFps] = 25;
    ClearDates();
    EXPECT_EQ(g_regs.reg[reg::kDate], 0);
    EXPECT_EQ(g_regs.reg[reg::kDpy], 365.25);
    EXPECT_EQ(g_regs.reg[reg::kFps], 25);
}

TEST_F(Records, ResetStackLeavesAnOpenEntryAndTakesTheConfiguredMethod) {
    SetEntryFlag(entry_flag::kEntering | entry_flag::kHypPending | entry_flag::kNoLift, true);
    g_calc.opCount = 3;
    g_calc.parenDepth = 2;
    g_calc.stackValue[5] = 7;
    // Only the configured method changes here; ResetStack is what carries it over into the current
    // one.
    g_config.config1 |= config1_field::kRpn;
    ResetStack();
    // Of the three entry flags set above, only the one for an open entry outlives the reset.
    EXPECT_TRUE(Entering());
    EXPECT_FALSE(EntryFlag(entry_flag::kHypPending));
    EXPECT_FALSE(EntryFlag(entry_flag::kNoLift));
    EXPECT_EQ(g_calc.opCount, 0);
    EXPECT_EQ(g_calc.parenDepth, 0);
    EXPECT_EQ(g_calc.stackValue[5], 0);
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Rpn);
    EXPECT_TRUE(ModeFlag(mode_flag::kStackReset));
}

}  // namespace
}  // namespace tallix
