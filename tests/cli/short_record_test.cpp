// SPDX-License-Identifier: GPL-3.0-or-later
// A store holding a record shorter than the program writes is a damaged
// store to tallix-cli as to the application: kept aside with a note, the run
// going on from the defaults, instead of silently losing the record.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "tests/cli/cli_folder_test.h"
#include "tests/cli/cli_run.h"

namespace tallix {
namespace {

class ShortRecord : public CliFolderTest {
protected:
    Finished Run(const std::vector<std::string>& tokens) { return CliRun(dir_, "run", OnStore(tokens)).Wait(); }

    // The size of the register record (id 3) in the file, or -1; the record
    // is first cut to `cut` bytes when that is given.
    static long RegisterRecordSize(const std::filesystem::path& file, std::optional<int> cut = std::nullopt) {
        sqlite3* db = nullptr;
        long size = -1;
        const std::string where = " FROM TallixState WHERE substr(header, 9, 1) = x'03'";
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            if (cut) {
                const std::string update = "UPDATE TallixState SET data = substr(data, 1, " + std::to_string(*cut) +
                                           ") WHERE oid IN (SELECT oid" + where + ")";
                EXPECT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            }
            sqlite3_stmt* query = nullptr;
            if (sqlite3_prepare_v2(db, ("SELECT length(data)" + where).c_str(), -1, &query, nullptr) == SQLITE_OK &&
                sqlite3_step(query) == SQLITE_ROW) {
                size = sqlite3_column_int(query, 0);
            }
            sqlite3_finalize(query);
        }
        sqlite3_close(db);
        return size;
    }
};

TEST_F(ShortRecord, TheStoreIsKeptAsDamagedAndTheRunGoesOnFromTheDefaults) {
    ASSERT_EQ(Run({"42", "STO", "07", "5", "M+"}).status, 0);
    ASSERT_EQ(RegisterRecordSize(Store(), 1000), 1000);

    const Finished damaged = Run({"RCL", "07"});
    EXPECT_EQ(damaged.status, 0) << damaged.err;
    EXPECT_EQ(damaged.out, "0.\n");
    const std::string kept = Store().string() + ".damaged";
    EXPECT_NE(damaged.err.find("is damaged (record 3 holds 1000 of its 1616 bytes); it is kept as '" + kept + "'"),
              std::string::npos)
        << damaged.err;
    EXPECT_EQ(RegisterRecordSize(kept), 1000) << "the kept store is as it was found";

    const Finished next = Run({"RM"});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.err, "") << "the fresh store is sound";
    EXPECT_EQ(RegisterRecordSize(Store()), 1616);
}

}  // namespace
}  // namespace tallix
