// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/store_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <system_error>
#include <thread>

#include "store/printable_text.h"
#include "store/record_store.h"
#include "store/sqlite_util.h"

namespace tallix {

namespace {

struct Column {
    std::string_view name;
    std::string_view type;
    bool notNull;
    bool primaryKey;
};

constexpr std::array<Column, 3> kColumns = {{
    {"oid", "INTEGER", false, true},
    {"header", "BLOB", true, false},
    {"data", "BLOB", true, false},
}};

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

// rc receives the result code; false also when the columns differ.
bool HasStoreColumns(sqlite3* db, const char* table, int& rc) {
    const std::string sql = std::string("PRAGMA table_info(\"") + table + "\")";
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    sqlite::Statement statement(raw);
    if (rc != SQLITE_OK) return false;
    size_t seen = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const bool expected = seen < kColumns.size() && SameWord(ColumnText(raw, 1), kColumns[seen].name) &&
                              SameWord(ColumnText(raw, 2), kColumns[seen].type) &&
                              (sqlite3_column_int(raw, 3) != 0) == kColumns[seen].notNull &&
                              (sqlite3_column_int(raw, 5) != 0) == kColumns[seen].primaryKey;
        if (!expected) {
            rc = SQLITE_OK;
            return false;
        }
        ++seen;
    }
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return seen == kColumns.size();
}

StoreFileVerdict Fail(int rc, sqlite3* db, std::string& reason) {
    reason = PrintableText(sqlite3_errmsg(db));
    return sqlite::MeansDamaged(rc) ? StoreFileVerdict::Damaged : StoreFileVerdict::Unavailable;
}

// Switching a new file to write-ahead journaling needs the file to itself,
// and SQLite reports a busy file here at once instead of asking the busy
// handler: the switch is tried again until the deadline.
std::string SwitchToWal(sqlite3* db, int& rc, StoreDeadline deadline) {
    while (true) {
        std::string journal = sqlite::QueryText(db, "PRAGMA journal_mode=WAL", rc);
        const int primary = rc & 0xFF;
        if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || std::chrono::steady_clock::now() >= deadline) {
            return journal;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string CreateTableSql(const char* table) {
    return std::string("CREATE TABLE IF NOT EXISTS \"") + table +
           "\" (oid INTEGER PRIMARY KEY, header BLOB NOT NULL, data BLOB NOT NULL)";
}

}  // namespace

StoreFileVerdict PrepareStoreFile(sqlite3* db, std::string& reason, StoreDeadline deadline) {
    sqlite::WaitAtMostUntil(db, deadline);
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file cannot be written";
        return StoreFileVerdict::Unavailable;
    }
    // Nothing is written before the file is known to be a store, so that a
    // file kept as damaged is kept exactly as it was found.
    int rc = SQLITE_OK;
    const std::string integrity = sqlite::QueryText(db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return Fail(rc, db, reason);
    if (integrity != "ok") {
        reason = "integrity check: " + PrintableText(integrity);
        return StoreFileVerdict::Damaged;
    }

    const std::string tables = sqlite::QueryText(
        db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", rc);
    if (rc != SQLITE_OK) return Fail(rc, db, reason);
    const bool hasTables = tables != "0";
    if (hasTables) {
        // A database with tables is ours only when both tables are there
        // with the store's columns; anything else belongs to someone else.
        for (const char* table : {kConfigTable, kStateTable}) {
            if (!HasStoreColumns(db, table, rc)) {
                if (rc != SQLITE_OK) return Fail(rc, db, reason);
                reason = std::string("no table \"") + table + "\" with the record store's columns";
                return StoreFileVerdict::Damaged;
            }
        }
    }

    const std::string journal = SwitchToWal(db, rc, deadline);
    if (rc != SQLITE_OK) return Fail(rc, db, reason);
    if (journal != "wal" && journal != "memory") {
        reason = "write-ahead journaling is not available";
        return StoreFileVerdict::Unavailable;
    }

    // A new file gets its tables in one write transaction. A store that has
    // them is not written here: another process may hold it for a while,
    // and waiting for that under the folder lock would make every other
    // process that opens the store wait in turn.
    if (!hasTables) {
        rc = sqlite::Execute(db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = sqlite::Execute(db, CreateTableSql(kConfigTable).c_str());
        if (rc == SQLITE_OK) rc = sqlite::Execute(db, CreateTableSql(kStateTable).c_str());
        if (rc == SQLITE_OK) rc = sqlite::Execute(db, "COMMIT");
        if (rc != SQLITE_OK) {
            const StoreFileVerdict verdict = Fail(rc, db, reason);
            sqlite::Execute(db, "ROLLBACK");
            return verdict;
        }
    }
    rc = sqlite::Execute(db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return Fail(rc, db, reason);
    return StoreFileVerdict::Usable;
}

std::string SqliteFileName(const std::filesystem::path& path) {
    if (path.empty()) return ":memory:";
    return path.is_relative() ? "./" + path.string() : path.string();
}

std::optional<std::string> RefusedStoreName(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) return "it is a folder";
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return "it is not a regular file";
    }
    const std::filesystem::path name = path.filename();
    if (name.empty() || name == "." || name == "..") return "the name does not end in a file name";
    return std::nullopt;
}

StoreFolderLock::StoreFolderLock(const std::filesystem::path& store, StoreDeadline deadline) {
    const std::filesystem::path folder = store.has_parent_path() ? store.parent_path() : ".";
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    while (::flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        timedOut_ = error == EWOULDBLOCK && std::chrono::steady_clock::now() >= deadline;
        if (error != EWOULDBLOCK || timedOut_) {
            ::close(folder_);
            folder_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

StoreFolderLock::~StoreFolderLock() {
    if (folder_ >= 0) ::close(folder_);  // closing releases the lock
}

namespace {

// 0, or the errno of the failure (EEXIST when the name is taken).
int MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A filesystem that does not know the flag: a hard link takes the name
    // just as atomically, and the old name goes after.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

}  // namespace

std::filesystem::path LogOf(const std::filesystem::path& file) { return file.string() + "-wal"; }

std::optional<std::filesystem::path> KeepDamagedFile(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path kept;
    for (int n = 1;; ++n) {
        kept = path;
        kept += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        // A log under the name belongs to a file kept before: the name is not free.
        if (std::filesystem::exists(LogOf(kept), error)) continue;
        const int moved = MoveWithoutReplacing(path, kept);
        if (moved == 0) break;
        if (moved != EEXIST) return std::nullopt;
    }
    // A log left beside the file belongs to the damaged one: replayed into
    // the new store it would damage that too.
    if (std::filesystem::exists(LogOf(path), error) && MoveWithoutReplacing(LogOf(path), LogOf(kept)) != 0) {
        std::filesystem::remove(LogOf(path), error);
    }
    std::filesystem::remove(path.string() + "-shm", error);
    return kept;
}

}  // namespace tallix
