// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a store that others hold: the store's folder lock and the
// transaction are waited for together no longer than the timeout, and a
// lock that is let go within it is taken.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// Well above the 5-second timeout, below the two waits one after the other.
constexpr auto kWaitBound = seconds(8);

class BusyStoreOpen : public testing::StoreTest {};

struct HeldCase {
    const char* name;
    seconds folderLockedFor;  // or until the open returns, whichever comes first
    bool storeHeld;           // another connection holds a write transaction throughout
    bool opens;
};

TEST_F(BusyStoreOpen, TheFolderLockAndTheTransactionShareOneTimeout) {
    ASSERT_TRUE(OpenStore(StorePath()));
    LoadState();
    ASSERT_TRUE(SaveState());
    CloseStore();

    const HeldCase cases[] = {
        {"the folder locked for 4 s, then the store busy", seconds(4), true, false},
        {"the folder locked past the timeout", seconds(20), false, false},
        {"the folder locked for 2 s", seconds(2), false, true},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.name);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        if (c.storeHeld) {
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        // Another open file of the folder: its lock excludes this process's own.
        const int folder = ::open(Dir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        std::promise<void> returned;
        std::thread release([&, done = returned.get_future()] {
            done.wait_for(c.folderLockedFor);
            ::flock(folder, LOCK_UN);
        });

        const Clock::time_point started = Clock::now();
        const bool opened = OpenStore(StorePath());
        const Clock::duration waited = Clock::now() - started;
        returned.set_value();
        release.join();
        ::close(folder);
        sqlite3_close_v2(other);  // ends the held transaction

        EXPECT_EQ(opened, c.opens) << LastStoreError();
        EXPECT_LT(waited, kWaitBound);
        if (!c.opens) {
            EXPECT_TRUE(LastStoreErrorWasBusy()) << LastStoreError();
        }
        CloseStore();
    }
}

}  // namespace
}  // namespace tallix
