// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that clear a part of the records: what each clears, and what it
// keeps or puts back.

#include "functions/unit_tags.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

// Plants recognisable values in the registers, tags, cash-flow counts and memory, presses one
// clearing key, and checks what went to zero, what stayed and what got a default back. The planted
// values differ from the defaults, so a kept value can be told from one that was reset. All of
// this state sits in global records, and the registers a key must spare share one array with those
// it clears.
class ClearKeys : public EngineTest {};

TEST_F(ClearKeys, ClearRegistersKeepsPeriodsPerYearAndDates) {
    g_regs.reg[reg::kPYR] = 4;
    g_regs.reg[reg::kDpy] = 360;
    g_regs.reg[reg::kFps] = 25;
    g_regs.reg[7] = 9;
    g_regs.regTag[7] = unit_tag::kMeters;
    g_regs.memoryValue = 3;
    g_regs.reg[reg::kSumX] = 10;
    ASSERT_TRUE(Keys({code::kClearRegisters}));
    EXPECT_EQ(g_regs.reg[reg::kPYR], 4);
    EXPECT_EQ(g_regs.reg[reg::kDpy], 360);
    EXPECT_EQ(g_regs.reg[reg::kFps], 25);
    EXPECT_EQ(g_regs.reg[7], 0);
    EXPECT_EQ(g_regs.regTag[7], 0);
    EXPECT_EQ(g_regs.memoryValue, 0);
    EXPECT_EQ(g_regs.reg[reg::kSumX], 0);
    EXPECT_TRUE(g_regDirty);
}

// The RPN flag goes on first so that the return to the simple method is visible.
TEST_F(ClearKeys, ClearAllPutsBackPeriodsPerYearAndFramesPerSecond) {
    g_regs.reg[reg::kPYR] = 4;
    g_regs.reg[reg::kFps] = 25;
    g_regs.reg[reg::kDpy] = 360;
    SetModeFlag(mode_flag::kRpn, true);
    ASSERT_TRUE(Keys({code::kClearAllCA}));
    EXPECT_EQ(g_regs.reg[reg::kPYR], 12);
    EXPECT_EQ(g_regs.reg[reg::kFps], 30);
    EXPECT_EQ(g_regs.reg[reg::kDpy], 365.25);
    EXPECT_EQ(CurrentInputMethod(), InputMethod::Simple) << "the stack reset returns to the configured method";
}

// The counts are 1, 1, 0, 1, 1, so clearing ends at index 2: registers 0 and 1 become 0, while 2
// and 3 keep 102 and 103. The end marker cfLast still drops to -1.
TEST_F(ClearKeys, ClearFinancialStopsAtTheFirstCountBelowOne) {
    for (int j = 0; j < 5; ++j) {
        g_regs.reg[j] = 100 + j;
        g_regs.regTag[j] = tag::kCFj;
        g_regs.cfCount[j] = 1;
    }
    g_regs.cfCount[2] = 0;
    g_regs.cfLast = 4;
    g_regs.reg[reg::kPV] = 1000;
    g_regs.reg[reg::kPYR] = 0;
    ASSERT_TRUE(Keys({code::kClearFinancial}));
    EXPECT_EQ(g_regs.reg[0], 0);
    EXPECT_EQ(g_regs.reg[1], 0);
    EXPECT_EQ(g_regs.reg[2], 102);
    EXPECT_EQ(g_regs.reg[3], 103);
    EXPECT_EQ(g_regs.cfCount[3], 1);
    EXPECT_EQ(g_regs.cfLast, -1);
    EXPECT_EQ(g_regs.reg[reg::kPV], 0);
    EXPECT_EQ(g_regs.reg[reg::kPYR], 12) << "a zero P/YR becomes 12";
}

// Each register holds its own number, so a failure names the register that was wrongly cleared or
// kept.
TEST_F(ClearKeys, ClearStatisticsLeavesTheDateRegisters) {
    for (int r = reg::kSumX; r < kRegisterCount; ++r) g_regs.reg[r] = r;
    ASSERT_TRUE(Keys({code::kClearStatistics}));
    for (int r = reg::kSumX; r <= reg::kStatN; ++r) EXPECT_EQ(g_regs.reg[r], 0) << r;
    for (int r = reg::kDate; r < kRegisterCount; ++r) EXPECT_EQ(g_regs.reg[r], r) << r;
}

TEST_F(ClearKeys, ClearXReplacesXAndDisablesLift) {
    SetX(42);
    SetEntryFlag(entry_flag::kLiftEnabled, true);
    ASSERT_TRUE(Keys({code::kClearX}));
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(EntryFlag(entry_flag::kLiftEnabled));
}

}  // namespace
}  // namespace tallix
