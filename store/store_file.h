#pragma once
// Making an opened SQLite file ready to serve as the record store, and
// keeping a damaged one out of the way without losing it.

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tallix {

inline constexpr const char* kConfigTable = "TallixConfig";
inline constexpr const char* kStateTable = "TallixState";

enum class StoreFileVerdict {
    Usable,      // WAL journaling on, both tables present with the store's columns
    Damaged,     // not a database, a damaged page, or tables of another schema
    Unavailable  // cannot be read or written for another reason (permission, lock)
};

// Checks the opened file and creates the two tables in a new one; reason
// says what was wrong.
StoreFileVerdict PrepareStoreFile(sqlite3* db, std::string& reason);

// Renames a damaged store to "<path>.damaged" (".damaged.2", ".3", ... when
// taken), together with its write-ahead log, so that a fresh store can be
// created in its place. The name it now has, or nothing when it could not be
// moved.
std::optional<std::filesystem::path> KeepDamagedFile(const std::filesystem::path& path);

}  // namespace tallix
