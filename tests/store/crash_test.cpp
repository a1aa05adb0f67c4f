// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::StoreTest;

// Kills a process while it saves, thirty times over on one store, and checks that what loads
// afterwards comes from a single save. Stamp derives the records from one number, the child saves
// with rising numbers, and WholeState recomputes the same values from the loaded
// g_calc.randomSeed. After fork the child has its own copy of the global records, so the parent
// learns of its progress only through the store and one byte on a pipe. Each round continues from
// the number it loads, so a lost save shows as a number that falls.
class StoreCrash : public StoreTest {};

// Every record carries the number of the save that wrote it.
void Stamp(uint32_t n) {
    g_calc.randomSeed = n;
    for (int i = 0; i < kStackLevels; ++i) g_calc.stackValue[i] = n + i;
    for (int i = 0; i < kRegisterCount; ++i) g_regs.reg[i] = 2.0 * n + i;
    // Cut to 16 bits, so save 65536 stores 0; WholeState makes the same cast before it compares.
    g_config.config0 = static_cast<uint16_t>(n);
    g_macro.macroLength = 1;
    // The remainder keeps the key below kFunctionCodeCount: loading replaces a key that is no
    // code, and the state would then look mixed.
    g_macro.macroKeys[0] = static_cast<int32_t>(n % kFunctionCodeCount);
    g_userKeys.keys.fill(static_cast<int32_t>((n + 1) % kFunctionCodeCount));
    g_configDirty = g_regDirty = g_macroDirty = g_userKeysDirty = true;
}

// A whole state is one where every record has the same number.
::testing::AssertionResult WholeState() {
    const uint32_t n = g_calc.randomSeed;
    for (int i = 0; i < kStackLevels; ++i) {
        if (g_calc.stackValue[i] != n + i) return ::testing::AssertionFailure() << "stack of save " << n;
    }
    for (int i = 0; i < kRegisterCount; ++i) {
        // Comparing exactly is sound, as doubles hold whole numbers of this size without rounding:
        // register 3 of save 7 is 17.
        if (g_regs.reg[i] != 2.0 * n + i) return ::testing::AssertionFailure() << "registers of save " << n;
    }
    if (g_config.config0 != static_cast<uint16_t>(n)) return ::testing::AssertionFailure() << "configuration";
    if (g_macro.macroLength != 1 || g_macro.macroKeys[0] != static_cast<int32_t>(n % kFunctionCodeCount)) {
        return ::testing::AssertionFailure() << "macro of save " << n;
    }
    if (g_userKeys.keys[23] != static_cast<int32_t>((n + 1) % kFunctionCodeCount)) {
        return ::testing::AssertionFailure() << "user keys of save " << n;
    }
    return ::testing::AssertionSuccess();
}

// Tells the parent through ready once its first save is done, so that every
// round kills a saver that is under way.
[[noreturn]] void SaveForever(const std::filesystem::path& store, int ready) {
    // Any exit of its own fails the round, since the parent accepts only an end by signal.
    if (!OpenStore(store)) _exit(1);
    LoadState();
    for (uint32_t n = g_calc.randomSeed + 1;; ++n) {
        Stamp(n);
        if (!SaveState()) _exit(2);
        if (ready >= 0) {
            const char byte = 1;
            if (write(ready, &byte, 1) != 1) _exit(3);
            close(ready);
            ready = -1;
        }
    }
}

TEST_F(StoreCrash, AKillAtAnyMomentLeavesOneWholeState) {
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> pause(0, 20000);
    uint32_t lastSave = 0;
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveForever(StorePath(), ready[1]);
        }
        // With the parent's write end closed, a child that dies before its first save makes the
        // read return 0 instead of blocking forever.
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started && WIFSIGNALED(status)) << "the saver failed in round " << round;

        // Clears what the parent loaded last round, so old values cannot pass for loaded ones.
        ResetAllRecords();
        ASSERT_TRUE(OpenStore(StorePath())) << LastStoreError();
        LoadState();
        CloseStore();
        EXPECT_TRUE(WholeState()) << "round " << round;
        EXPECT_GE(g_calc.randomSeed, lastSave) << "a finished save was lost in round " << round;
        lastSave = g_calc.randomSeed;
    }
    EXPECT_GE(lastSave, 30u) << "every round saved at least once";
    EXPECT_FALSE(std::filesystem::exists(StorePath().string() + ".damaged"));
}

}  // namespace
}  // namespace tallix
