// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether another program holds the store file for writing right now, asked
// on a connection of the test's own with no wait: how a test knows that the
// script it started has taken the store.

#include <sqlite3.h>

#include <filesystem>

#include "store/store_file.h"

namespace tallix {

inline bool StoreFileIsHeld(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(SqliteFileName(path).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    bool held = false;
    if (opened == SQLITE_OK) {
        const int begun = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (begun == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        held = (begun & 0xFF) == SQLITE_BUSY;
    }
    sqlite3_close(db);
    return held;
}

}  // namespace tallix
