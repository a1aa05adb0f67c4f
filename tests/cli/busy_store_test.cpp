// SPDX-License-Identifier: GPL-3.0-or-later
// Runs that find the store held by another run: each waits for it at most
// the timeout from its own start, however many wait beside it, and says so
// when it gives up, leaving the holder's state alone.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/cli_folder_test.h"
#include "tests/cli/cli_run.h"

namespace tallix {
namespace {

using Clock = std::chrono::steady_clock;

// Well above the 5-second timeout, well below two of them: the bound that
// runs queueing behind each other's waits overstep.
constexpr auto kWaitBound = std::chrono::seconds(8);

class BusyStore : public CliFolderTest {
protected:
    void TearDown() override {
        if (feed_ >= 0) ::close(feed_);  // a holder still running ends at the end of its input
        if (holder_) holder_->Wait();
        CliFolderTest::TearDown();
    }

    // A run reading its keys from a pipe the test writes, so that it holds
    // the store until the test ends its input.
    void StartHolder() {
        const std::filesystem::path pipe = dir_ / "keys";
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        // Opened for both directions, the pipe's end opens without waiting for a reader.
        feed_ = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(feed_, 0);
        holder_.emplace(dir_, "holder", OnStore({"-"}), std::nullopt, pipe);
        Feed("1 M+\n");
    }
    void Feed(const std::string& keys) { ASSERT_EQ(::write(feed_, keys.data(), keys.size()), ssize_t(keys.size())); }
    Finished EndHolder() {
        ::close(feed_);
        feed_ = -1;
        Finished finished = holder_->Wait();
        holder_.reset();
        return finished;
    }

    // Whether another connection cannot take the store for writing now.
    bool StoreHeld() const {
        sqlite3* db = nullptr;
        bool held = false;
        if (sqlite3_open_v2(Store().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            held = (sqlite3_exec(db, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr) & 0xFF) == SQLITE_BUSY;
        }
        sqlite3_close(db);
        return held;
    }
    bool WaitUntilHeld() const {
        for (const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20); Clock::now() < giveUp;) {
            if (StoreHeld()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    int feed_ = -1;
    std::optional<CliRun> holder_;
};

TEST_F(BusyStore, EachWaitingRunGivesUpWithinTheTimeoutOfItsOwnStart) {
    ASSERT_EQ(CliRun(dir_, "first", OnStore({})).Wait().status, 0);
    StartHolder();
    ASSERT_TRUE(WaitUntilHeld()) << "the holding run never took the store";

    constexpr int kWaiters = 4;
    const Clock::time_point started = Clock::now();
    std::vector<CliRun> waiters;
    waiters.reserve(kWaiters);
    for (int i = 0; i < kWaiters; ++i) waiters.emplace_back(dir_, "waiter" + std::to_string(i), OnStore({"1", "M+"}));
    for (int i = 0; i < kWaiters; ++i) {
        SCOPED_TRACE("waiter " + std::to_string(i));
        const Finished finished = waiters[static_cast<size_t>(i)].Wait();
        // Waited for in order: a run that ended later than its turn shows here.
        EXPECT_LT(Clock::now() - started, kWaitBound) << "the waits queued behind each other";
        EXPECT_EQ(finished.status, 1);
        EXPECT_EQ(finished.out, "");
        EXPECT_NE(finished.err.find("another program kept the store busy for more than 5 seconds"), std::string::npos)
            << finished.err;
    }

    Feed("1 M+\n");
    const Finished holder = EndHolder();
    EXPECT_EQ(holder.status, 0) << holder.err;
    const Finished after = CliRun(dir_, "after", OnStore({"RM"})).Wait();
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out, "2.\n") << "the holder's two additions, and none of the runs that gave up";
}

}  // namespace
}  // namespace tallix
