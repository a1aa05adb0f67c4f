// SPDX-License-Identifier: GPL-3.0-or-later
// The wide statistics sums in a real store file: saved with the registers,
// loaded back byte for byte, and absent from stores written before them.

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "engine/dispatcher.h"
#include "store/record_store.h"
#include "store/state_io.h"
#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::RawExecute;
using testing::RawRows;

// Enters statistics points by key, saves, changes the stored records where a test needs it, and
// loads again. The wide sums are kept beside the statistics registers, and their following field
// is 0 after a load that could not use them. Results are read from X, so the tests check what the
// calculator shows as well as the globals. Files are changed only while the store is closed, and
// PutRecord opens and closes it by itself.
class WideSumsStore : public testing::StoreTest {
protected:
    // Digit keys have the codes 0 to 9, so '7' - '0' is the key 7. Only digits and a point can be
    // typed this way, with no sign or exponent.
    static void Type(const std::string& number) {
        for (char c : number) ProcessKey(c == '.' ? code::kPoint : static_cast<FunctionCode>(c - '0'));
    }

    static void AddPoints(std::initializer_list<const char*> xs) {
        for (const char* x : xs) {
            Type(x);
            ProcessKey(code::kSigmaPlus);
        }
    }

    static double SampleDeviation() {
        ProcessKey(code::kStdDev);
        return X();
    }

    // The store as a release before the wide sums left it: the same records
    // without record 6.
    void DropTheWideSums() {
        // The record is found by the length of its data, which works as long as no other record
        // has the same size.
        ASSERT_TRUE(RawExecute(
            StorePath(), "DELETE FROM TallixState WHERE length(data) = " + std::to_string(sizeof(WideSumsRecord))));
    }
};

TEST_F(WideSumsStore, ARestartKeepsTheWideSumsAndEveryResult) {
    ASSERT_FALSE(OpenAndLoad());
    AddPoints({"1000000.1", "1000000.2", "1000000.3", "1000000.7"});
    const WideSumsRecord saved = g_wideSums;
    const double before = SampleDeviation();
    ASSERT_TRUE(SaveState());
    CloseStore();

    EXPECT_TRUE(OpenAndLoad());
    EXPECT_EQ(std::memcmp(&g_wideSums, &saved, sizeof saved), 0);
    EXPECT_EQ(SampleDeviation(), before);
    // A removal after the restart cancels as it would have before it.
    Type("1000000.7");
    ProcessKey(code::kSigmaMinus);
    // Left are .1, .2 and .3 above a million: squared deviations .01, 0 and .01, over 2, give .01
    // and a root of 0.1. Sums of squares near 3e12 are about 0.0005 apart in a double, too coarse
    // for this exact result.
    EXPECT_EQ(SampleDeviation(), 0.1);
}

TEST_F(WideSumsStore, AStoreWithoutThemLoadsAsBeforeAndFollowsAgainAfterClearing) {
    ASSERT_FALSE(OpenAndLoad());
    AddPoints({"2", "4", "4", "4", "5", "5", "7", "9"});
    ASSERT_TRUE(SaveState());
    CloseStore();
    DropTheWideSums();

    EXPECT_TRUE(OpenAndLoad());
    EXPECT_EQ(g_wideSums.following, 0) << "the registers are used";
    EXPECT_EQ(RegisterValue(reg::kStatN), 8.0);
    // The eight points sum to 40 and their squares to 232, so 232 / 8 - 5 * 5 = 4, whose root is
    // 2.
    ProcessKey(code::kPopStdDev);
    EXPECT_EQ(X(), 2.0) << "σ of the registers' exact sums";

    ProcessKey(code::kClearStatistics);
    AddPoints({"1000000.1", "1000000.2", "1000000.3"});
    // Exactly 0.1 shows that the wide sums are in use again after the clearing.
    EXPECT_EQ(SampleDeviation(), 0.1);
    ASSERT_TRUE(SaveState());
    EXPECT_EQ(RawRows(StorePath(), "TallixState").size(), 5u) << "written again with the registers";
}

TEST_F(WideSumsStore, WideSumsWithoutTheirRegistersAreNotUsed) {
    ASSERT_FALSE(OpenAndLoad());
    AddPoints({"1000000.1", "1000000.2"});
    ASSERT_TRUE(SaveState());
    CloseStore();
    RegisterFile oldRegisters = g_regs;
    oldRegisters.regVersion = 6;
    // Only the registers are replaced. The wide record in the file is still good, but its two
    // points no longer belong to any registers.
    PutRecord(oldRegisters, record_id::kRegisters);

    EXPECT_TRUE(OpenAndLoad());
    EXPECT_EQ(RegisterValue(reg::kStatN), 0.0) << "the registers load as defaults";
    EXPECT_EQ(g_wideSums.following, 0);
    AddPoints({"3", "5"});
    // The mean is 4 and the squared deviations sum to 2, over 1. Leftover wide sums would bring
    // the two old points in.
    EXPECT_EQ(SampleDeviation(), std::sqrt(2.0)) << "a fresh start from the first point after";
}

TEST_F(WideSumsStore, AWideRecordOfAnotherSizeOrVersionIsReplaced) {
    ASSERT_FALSE(OpenAndLoad());
    AddPoints({"1", "2", "3"});
    ASSERT_TRUE(SaveState());
    CloseStore();
    const WideSumsRecord good = g_wideSums;
    WideSumsRecord newer = good;
    newer.wideVersion = kWideSumsVersion + 1;
    // The first block is cut by 8 bytes, the second has its full size but a version one too high.
    for (const auto& [name, size, block] :
         {std::tuple{"short", sizeof good - 8, good}, std::tuple{"newer", sizeof good, newer}}) {
        SCOPED_TRACE(name);
        PutRecord(block, record_id::kWideSums, size);
        EXPECT_TRUE(OpenAndLoad());
        EXPECT_EQ(g_wideSums.following, 0);
        EXPECT_EQ(RegisterValue(reg::kSumX2), 14.0) << "the registers are kept";
        // From the registers alone: 14 - 6 * 6 / 3 = 2, over 2, gives 1.
        EXPECT_EQ(SampleDeviation(), 1.0);
        CloseStore();
    }
}

}  // namespace
}  // namespace tallix
