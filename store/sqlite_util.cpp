// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqlite_util.h"

#include <algorithm>
#include <limits>

namespace tallix::sqlite {

// Thin wrappers that run SQL on a connection the caller owns and report failure through a null
// handle or a result code.
Statement Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string QueryText(sqlite3* db, const std::string& sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    // Owned before rc is looked at, so each return below finalizes the statement.
    Statement statement(raw);
    if (rc != SQLITE_OK) return {};
    rc = sqlite3_step(raw);
    std::string text;
    if (rc == SQLITE_ROW) {
        // A NULL column yields a null pointer, which must not reach the string; text then stays
        // empty.
        if (const unsigned char* value = sqlite3_column_text(raw, 0)) text = reinterpret_cast<const char*>(value);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    return text;
}

void WaitAtMostUntil(sqlite3* db, std::chrono::steady_clock::time_point deadline) {
    // Rounded up: 0.4 ms left becomes 1, not 0, which would turn waiting off early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A passed deadline gives a negative count, raised to 0; a distant one is capped to fit int.
    const auto bounded = std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, std::numeric_limits<int>::max());
    sqlite3_busy_timeout(db, static_cast<int>(bounded));
}

}  // namespace tallix::sqlite
