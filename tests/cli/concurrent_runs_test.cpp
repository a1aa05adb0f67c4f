// SPDX-License-Identifier: GPL-3.0-or-later
// Many tallix-cli runs on one store at once: each run holds the store from
// its load to its save, so none of their writes is lost, and a run that
// cannot have the store, or cannot save, says so and exits 1.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/records.h"
#include "store/record_store.h"
#include "tests/cli/cli_folder_test.h"
#include "tests/cli/cli_run.h"

namespace tallix {
namespace {

class ConcurrentRuns : public CliFolderTest {
protected:
    Finished RunNow(const std::vector<std::string>& tokens) { return CliRun(dir_, "single", OnStore(tokens)).Wait(); }

    // The register record as another connection reads it from the file.
    RegisterFile StoredRegisters() const {
        RegisterFile regs{};
        sqlite3* db = nullptr;
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_open_v2(Store().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT header, data FROM \"TallixState\"", -1, &rows, nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                uint32_t id = 0;
                if (sqlite3_column_bytes(rows, 0) >= 12)
                    std::memcpy(&id, static_cast<const uint8_t*>(sqlite3_column_blob(rows, 0)) + 8, 4);
                if (id == record_id::kRegisters && sqlite3_column_bytes(rows, 1) == sizeof regs) {
                    std::memcpy(&regs, sqlite3_column_blob(rows, 1), sizeof regs);
                }
            }
        }
        sqlite3_finalize(rows);
        sqlite3_close(db);
        return regs;
    }

    const std::filesystem::path& Dir() const { return dir_; }
};

TEST_F(ConcurrentRuns, EightRunsAtOnceLoseNoWrite) {
    constexpr int kRuns = 8;
    constexpr int kRounds = 40;
    ASSERT_EQ(RunNow({}).status, 0);  // the store exists before the runs race for it
    std::array<int, kRuns> saved{};
    int savedInAll = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<CliRun> runs;
        runs.reserve(kRuns);
        for (int i = 0; i < kRuns; ++i) {
            // Memory counts every run; register i counts the runs of process i.
            // Appended: GCC 12 sees an overlapping copy in "0" + string (-Wrestrict) where there is none.
            const std::string reg = std::string("0").append(std::to_string(i + 1));
            runs.emplace_back(Dir(), "run" + std::to_string(i),
                              OnStore({"1", "M+", "RCL", reg, "+", "1", "=", "STO", reg}));
        }
        for (int i = 0; i < kRuns; ++i) {
            const Finished finished = runs[static_cast<size_t>(i)].Wait();
            ASSERT_TRUE(finished.status == 0 || finished.status == 1) << finished.err;
            if (finished.status == 1) {
                EXPECT_NE(finished.err.find("tallix-cli: cannot"), std::string::npos) << finished.err;
                EXPECT_EQ(finished.out, "") << "a run that could not save reports no result";
                continue;
            }
            ++saved[static_cast<size_t>(i)];
            ++savedInAll;
        }
    }
    const RegisterFile regs = StoredRegisters();
    EXPECT_EQ(regs.memoryValue, savedInAll);
    for (int i = 0; i < kRuns; ++i) EXPECT_EQ(regs.reg[i + 1], saved[static_cast<size_t>(i)]) << "register " << i + 1;
    EXPECT_GT(savedInAll, kRuns * kRounds / 2) << "the runs waited for each other instead of failing";
}

TEST_F(ConcurrentRuns, ARunThatCannotSaveExitsOneAndReportsNothing) {
    ASSERT_EQ(RunNow({"5", "STO", "02"}).status, 0);
    // Another connection keeps the log in place, so its size is the limit
    // that stops every write of the run's save.
    sqlite3* keeper = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Store().c_str(), &keeper, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(keeper, "SELECT count(*) FROM \"TallixState\"", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(RunNow({"6", "STO", "03"}).status, 0);
    const auto logSize = static_cast<rlim_t>(std::filesystem::file_size(Store().string() + "-wal"));

    const Finished full = CliRun(Dir(), "full", OnStore({"7", "STO", "02"}), logSize).Wait();
    sqlite3_close(keeper);
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("tallix-cli: cannot save the store:"), std::string::npos) << full.err;
    EXPECT_EQ(full.out, "");
    EXPECT_EQ(StoredRegisters().reg[2], 5.0);
    EXPECT_EQ(StoredRegisters().reg[3], 6.0);
}

}  // namespace
}  // namespace tallix
