// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Owning handles and small helpers over the SQLite C interface.

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>

namespace tallix::sqlite {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A statement kept for the life of the connection; null when it cannot be prepared.
Statement Prepare(sqlite3* db, const std::string& sql);

// Runs statements that return no rows; the SQLite result code.
int Execute(sqlite3* db, const char* sql);

// The first column of the first row of a query as text ("" when there is
// none); rc receives the result code.
std::string QueryText(sqlite3* db, const std::string& sql, int& rc);

// Lets the connection's statements wait for a lock another connection holds
// until the deadline, and no longer; past it they report the lock at once.
void WaitAtMostUntil(sqlite3* db, std::chrono::steady_clock::time_point deadline);

// Result codes that mean the file is not a sound database.
inline bool MeansDamaged(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

}  // namespace tallix::sqlite
