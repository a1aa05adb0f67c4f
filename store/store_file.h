// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Making an opened SQLite file ready to serve as the record store, and
// keeping a damaged one out of the way without losing it.

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "store/record_store.h"

namespace tallix {

inline constexpr const char* kConfigTable = "TallixConfig";
inline constexpr const char* kStateTable = "TallixState";

enum class StoreFileVerdict {
    Usable,      // WAL journaling on, both tables present with the store's columns
    Damaged,     // not a database, a damaged page, or tables of another schema
    Unavailable  // cannot be read or written for another reason (permission, lock)
};

// Checks the opened file and creates the two tables in a new one; reason
// says what was wrong. A file that has its tables is not written: whether
// it can be is for the caller to find out, outside the folder lock. Waits
// for another connection until the deadline at the latest.
StoreFileVerdict PrepareStoreFile(sqlite3* db, std::string& reason, StoreDeadline deadline);

// Why a name cannot be the store's file, or nothing: the store is a regular
// file, so a name that is something else (a folder, a device, a pipe) or
// can never name a file (one ending in "/") is refused before anything is
// created for it.
std::optional<std::string> RefusedStoreName(const std::filesystem::path& path);

// The name SQLite is given for the store at path. A path is always a file:
// SQLite reads a name starting with "file:" as a URI and ":memory:" as no
// file at all, so a relative name is anchored with "./". The empty path is the
// private store in memory.
std::string SqliteFileName(const std::filesystem::path& path);

// Held by a process while it judges a store file, keeps a damaged one aside
// and creates the fresh one: two processes that find one damaged file take
// turns, and the second finds the first one's fresh store instead of moving
// that aside too. Locks the store's folder, since the file itself changes
// under the lock; without a folder that can be opened there is no lock (the
// kept copy is still never overwritten, see KeepDamagedFile). Another
// process holds the lock only while it judges the file, so waiting for it
// ends at the deadline: the lock is then not held and TimedOut() says so.
class StoreFolderLock {
public:
    StoreFolderLock(const std::filesystem::path& store, StoreDeadline deadline);
    ~StoreFolderLock();
    StoreFolderLock(const StoreFolderLock&) = delete;
    StoreFolderLock& operator=(const StoreFolderLock&) = delete;
    bool TimedOut() const { return timedOut_; }

private:
    int folder_ = -1;
    bool timedOut_ = false;
};

// The store's write-ahead log, where every commit is written first.
std::filesystem::path LogOf(const std::filesystem::path& file);

// Renames a damaged store to "<path>.damaged" (".damaged.2", ".3", ... when
// taken), together with its write-ahead log, so that a fresh store can be
// created in its place. Each name is taken in one step that fails when the
// name exists, so a kept file is never replaced, whoever else keeps files
// beside it. The name it now has, or nothing when it could not be moved.
std::optional<std::filesystem::path> KeepDamagedFile(const std::filesystem::path& path);

}  // namespace tallix
