// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_store.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <system_error>
#include <utility>

#include "core/records.h"
#include "store/printable_text.h"
#include "store/record_header.h"
#include "store/sqlite_util.h"
#include "store/store_file.h"
#include "store/tape_store.h"

namespace tallix {

namespace {

struct TableStatements {
    sqlite::Statement scanHeaders;
    sqlite::Statement readData;
    sqlite::Statement insertRecord;
    sqlite::Statement updateData;
};

struct Store {
    // Declared first and so destroyed last: at program exit the statements go before their
    // connection.
    sqlite::Database db;
    std::array<TableStatements, 2> tables;  // TallixConfig, TallixState
    sqlite::Statement dataVersion;
    bool inTransaction = false;
    bool transactionFailed = false;
};

Store g_store;
std::string g_error;
bool g_errorWasBusy = false;
std::string g_damagedNote;

// Far above any block of this program, and within what SQLite binds.
constexpr size_t kLargestRecord = 1 << 20;

// This program's records, each the size of its block. A save writes whole
// blocks, so a stored one that is shorter was damaged since or written by
// something else, and loading it would replace it by its defaults.
struct BlockSize {
    RecordId id;
    size_t size;
};
constexpr BlockSize kBlockSizes[] = {
    {record_id::kConfig, sizeof(ConfigRecord)},     {record_id::kState, sizeof(CalcState)},
    {record_id::kRegisters, sizeof(RegisterFile)},  {record_id::kMacro, sizeof(MacroRecord)},
    {record_id::kUserKeys, sizeof(UserKeysRecord)},
};
constexpr size_t kLargestBlock = sizeof(RegisterFile);

// kConfig has the first table to itself; every other id goes to the second.
TableStatements& TableFor(RecordId id) { return g_store.tables[id == record_id::kConfig ? 0 : 1]; }

// Leaves a statement ready for its next use whatever happened in this one.
struct ResetOnExit {
    sqlite3_stmt* statement;
    // The reset ends the statement's hold on the database, and also invalidates pointers from
    // sqlite3_column_blob, so data must be copied before the scope ends. A reset keeps bindings,
    // hence the separate clear.
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

bool PrepareTable(TableStatements& table, const char* name) {
    sqlite3* db = g_store.db.get();
    const std::string quoted = std::string("\"") + name + "\"";
    // The order by oid makes the choice definite: if two rows carried the same header, the lower
    // oid would be found each time.
    table.scanHeaders = sqlite::Prepare(db, "SELECT oid, header FROM " + quoted + " ORDER BY oid");
    table.readData = sqlite::Prepare(db, "SELECT data FROM " + quoted + " WHERE oid = ?1");
    table.insertRecord = sqlite::Prepare(db, "INSERT INTO " + quoted + " (header, data) VALUES (?1, ?2)");
    table.updateData = sqlite::Prepare(db, "UPDATE " + quoted + " SET data = ?2 WHERE oid = ?1");
    return table.scanHeaders && table.readData && table.insertRecord && table.updateData;
}

// Why the open store is damaged though its file is sound: a record of this
// program shorter than its block; or nothing.
std::optional<std::string> ShortRecord() {
    for (const BlockSize& block : kBlockSizes) {
        std::array<uint8_t, kLargestBlock> buffer;
        size_t size = block.size;
        if (ReadRecord(buffer.data(), size, block.id) && size < block.size) {
            return "record " + std::to_string(block.id) + " holds " + std::to_string(size) + " of its " +
                   std::to_string(block.size) + " bytes";
        }
    }
    return std::nullopt;
}

enum class OpenOutcome { Opened, Damaged, Failed };

OpenOutcome TryOpen(const std::filesystem::path& path, std::string& reason, StoreDeadline deadline) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(SqliteFileName(path).c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    g_store.db.reset(raw);
    if (rc != SQLITE_OK) {
        reason = raw ? PrintableText(sqlite3_errmsg(raw)) : "out of memory";
        g_store.db.reset();
        return OpenOutcome::Failed;
    }
    switch (PrepareStoreFile(raw, reason, deadline)) {
    case StoreFileVerdict::Usable: break;
    case StoreFileVerdict::Damaged: g_store.db.reset(); return OpenOutcome::Damaged;
    case StoreFileVerdict::Unavailable:
        // The file's checks end with a rollback that replaces the result
        // code, so the busy case is told by its message.
        g_errorWasBusy = reason == PrintableText(sqlite3_errstr(SQLITE_BUSY));
        g_store.db.reset();
        return OpenOutcome::Failed;
    }
    g_store.dataVersion = sqlite::Prepare(raw, "PRAGMA data_version");
    if (!PrepareTable(g_store.tables[0], kConfigTable) || !PrepareTable(g_store.tables[1], kStateTable) ||
        !g_store.dataVersion) {
        reason = PrintableText(sqlite3_errmsg(raw));
        CloseStore();
        return OpenOutcome::Failed;
    }
    if (std::optional<std::string> shortRecord = ShortRecord()) {
        reason = std::move(*shortRecord);
        CloseStore();
        return OpenOutcome::Damaged;
    }
    // Front ends on one store take turns: a statement outside the waits
    // given a deadline waits this long for the one holding the store
    // before it gives up with a clear error.
    sqlite3_busy_timeout(raw, kStoreBusyTimeoutMs);
    return OpenOutcome::Opened;
}

bool FailOpen(const std::string& reason) {
    g_error = reason;
    return false;
}

// reason is printable already; the paths are the user's own.
void NoteDamagedStore(const std::filesystem::path& path, const std::filesystem::path& kept, const std::string& reason) {
    g_damagedNote = "the record store '" + path.string() + "' is damaged (" + reason + "); it is kept as '" +
                    kept.string() + "' and a new store is created";
    std::fprintf(stderr, "tallix: %s\n", g_damagedNote.c_str());
}

bool Failed(const char* what) {
    const std::string why = g_store.db ? PrintableText(sqlite3_errmsg(g_store.db.get())) : "the store is not open";
    g_error = std::string(what) + ": " + why;
    g_errorWasBusy = g_store.db && (sqlite3_errcode(g_store.db.get()) & 0xFF) == SQLITE_BUSY;
    if (g_store.inTransaction) g_store.transactionFailed = true;
    return false;
}

// scanned tells a record that is not there from a scan that failed.
std::optional<int64_t> FindRow(RecordId id, uint16_t type, std::u16string_view name, bool& scanned) {
    scanned = false;
    if (!g_store.db) return std::nullopt;
    sqlite3_stmt* scan = TableFor(id).scanHeaders.get();
    ResetOnExit reset{scan};
    int rc;
    while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(scan, 1));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(scan, 1));
        if (bytes && HeaderMatches(std::span(bytes, size), id, type, name)) {
            scanned = true;
            // The oid is fetched before the guard's destructor resets the scan.
            return sqlite3_column_int64(scan, 0);
        }
    }
    if (rc != SQLITE_DONE) {
        Failed("finding a record");
        return std::nullopt;
    }
    scanned = true;
    return std::nullopt;
}

}  // namespace

StoreDeadline StoreWaitDeadline() {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(kStoreBusyTimeoutMs);
}

namespace {

// Opens the file and judges it while no other process does, keeping a
// damaged one aside for a fresh store.
bool OpenJudgedFile(const std::filesystem::path& path, StoreDeadline deadline) {
    std::optional<StoreFolderLock> lock;
    if (!path.empty()) {
        lock.emplace(path, deadline);
        if (lock->TimedOut()) {
            g_errorWasBusy = true;
            return FailOpen("another program kept the store's folder locked");
        }
    }
    std::string reason;
    OpenOutcome outcome = TryOpen(path, reason, deadline);
    if (outcome == OpenOutcome::Damaged) {
        const std::optional<std::filesystem::path> kept = KeepDamagedFile(path);
        if (!kept) return FailOpen(reason + "; the damaged file cannot be moved aside");
        NoteDamagedStore(path, *kept, reason);
        outcome = TryOpen(path, reason, deadline);
    }
    if (outcome != OpenOutcome::Opened) return FailOpen(reason);
    return true;
}

}  // namespace

bool OpenStore(const std::filesystem::path& path, StoreDeadline deadline) {
    CloseStore();
    g_error.clear();
    g_errorWasBusy = false;
    if (!path.empty()) {
        if (std::optional<std::string> refused = RefusedStoreName(path)) return FailOpen(*refused);
        std::error_code error;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    }
    if (!OpenJudgedFile(path, deadline)) return false;
    // Taking the store for writing proves that the file, its folder and the
    // log can be written; it waits for another writer, so it is done after
    // the folder lock is let go.
    if (!BeginStoreTransaction(StoreAccess::Write, deadline) || !CommitStoreTransaction()) {
        CloseStore();
        return false;
    }
    return true;
}

void CloseStore() {
    if (g_store.inTransaction) RollbackStoreTransaction();
    // Statements go before the connection that owns them.
    for (TableStatements& table : g_store.tables) table = TableStatements{};
    ReleaseTapeStatements();
    g_store.dataVersion.reset();
    g_store.db.reset();
}

bool StoreIsOpen() { return g_store.db != nullptr; }

const std::string& LastStoreError() { return g_error; }

bool LastStoreErrorWasBusy() { return g_errorWasBusy; }

std::optional<int64_t> FindRecord(RecordId id, uint16_t type, std::u16string_view name) {
    bool scanned = false;
    return FindRow(id, type, name, scanned);
}

bool ReadRecord(void* buffer, size_t& size, RecordId id) {
    // size is the buffer's capacity on entry and the number of bytes copied on return, 0 on
    // failure. A stored record of 100 bytes read into 64 gives 64 and still returns true.
    const size_t capacity = size;
    size = 0;
    const std::optional<int64_t> row = FindRecord(id, kRecordTypeOfThisProgram, u"");
    if (!row) return false;
    sqlite3_stmt* read = TableFor(id).readData.get();
    ResetOnExit reset{read};
    sqlite3_bind_int64(read, 1, *row);
    if (sqlite3_step(read) != SQLITE_ROW) return Failed("reading a record");
    const void* data = sqlite3_column_blob(read, 0);
    const auto stored = static_cast<size_t>(sqlite3_column_bytes(read, 0));
    size = stored < capacity ? stored : capacity;
    // For an empty blob SQLite returns a null pointer, which must not reach memcpy.
    if (size > 0) std::memcpy(buffer, data, size);
    return true;
}

namespace {

// Whether the row's data are these bytes already; false also when it cannot be read.
bool RowHolds(TableStatements& table, int64_t row, const void* bytes, int length) {
    sqlite3_stmt* read = table.readData.get();
    ResetOnExit reset{read};
    sqlite3_bind_int64(read, 1, row);
    if (sqlite3_step(read) != SQLITE_ROW || sqlite3_column_bytes(read, 0) != length) return false;
    const void* stored = sqlite3_column_blob(read, 0);
    return length == 0 || (stored != nullptr && std::memcmp(stored, bytes, static_cast<size_t>(length)) == 0);
}

}  // namespace

bool WriteRecord(const void* data, size_t size, RecordId id) {
    if (!g_store.db || size > kLargestRecord) return Failed("writing a record");
    // An empty blob is still a blob: the data column must not be NULL.
    static constexpr uint8_t kNothing = 0;
    const void* bytes = size > 0 ? data : &kNothing;
    const int length = static_cast<int>(size);
    bool scanned = false;
    const std::optional<int64_t> row = FindRow(id, kRecordTypeOfThisProgram, u"", scanned);
    if (!scanned) return false;
    TableStatements& table = TableFor(id);
    // The same bytes written again would still make the commit write and
    // sync the page: a save after which nothing changed costs nothing then.
    if (row && RowHolds(table, *row, bytes, length)) return true;
    sqlite3_stmt* write = row ? table.updateData.get() : table.insertRecord.get();
    ResetOnExit reset{write};
    if (row) {
        sqlite3_bind_int64(write, 1, *row);
    } else {
        const RecordHeader header = MakeRecordHeader(id, kRecordTypeOfThisProgram, u"");
        sqlite3_bind_blob(write, 1, header.data(), static_cast<int>(header.size()), SQLITE_TRANSIENT);
    }
    sqlite3_bind_blob(write, 2, bytes, length, SQLITE_STATIC);
    if (sqlite3_step(write) != SQLITE_DONE) return Failed("writing a record");
    return true;
}

bool BeginStoreTransaction(StoreAccess access, StoreDeadline deadline) {
    if (!g_store.db || g_store.inTransaction) return Failed("starting a transaction");
    const char* begin = access == StoreAccess::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED";
    sqlite3* db = g_store.db.get();
    sqlite::WaitAtMostUntil(db, deadline);
    const bool begun = sqlite::Execute(db, begin) == SQLITE_OK;
    if (!begun) Failed("starting a transaction");
    sqlite3_busy_timeout(db, kStoreBusyTimeoutMs);
    if (!begun) return false;
    g_store.inTransaction = true;
    g_store.transactionFailed = false;
    return true;
}

bool CommitStoreTransaction() {
    if (!g_store.inTransaction) return false;
    if (g_store.transactionFailed) {
        RollbackStoreTransaction();
        return false;
    }
    if (sqlite::Execute(g_store.db.get(), "COMMIT") != SQLITE_OK) {
        // Recorded before the rollback, which would replace the error. The rollback is needed
        // because a COMMIT refused as busy leaves the transaction open.
        Failed("finishing a transaction");
        RollbackStoreTransaction();
        return false;
    }
    g_store.inTransaction = false;
    return true;
}

bool StoreInTransaction() { return g_store.inTransaction; }

sqlite3* StoreConnection() { return g_store.db.get(); }

void RollbackStoreTransaction() {
    if (!g_store.inTransaction) return;
    // The result is ignored: after some errors SQLite has already rolled back by itself, and the
    // flags must be cleared either way.
    sqlite::Execute(g_store.db.get(), "ROLLBACK");
    g_store.inTransaction = false;
    g_store.transactionFailed = false;
}

std::optional<int64_t> StoreDataVersion() {
    if (!g_store.db) return std::nullopt;
    sqlite3_stmt* query = g_store.dataVersion.get();
    ResetOnExit reset{query};
    if (sqlite3_step(query) != SQLITE_ROW) {
        Failed("reading the data version");
        return std::nullopt;
    }
    // The number changes when another connection commits, not through this connection's own
    // writes. Compare only values from the same open connection.
    return sqlite3_column_int64(query, 0);
}

bool StoreFileHasMoved() {
    if (!g_store.db) return false;
    int moved = 0;
    return sqlite3_file_control(g_store.db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

bool OpenStoreToRead(const std::filesystem::path& path) {
    CloseStore();
    if (path.empty()) return false;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(SqliteFileName(path).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    g_store.db.reset(raw);
    if (rc != SQLITE_OK) {
        CloseStore();
        return false;
    }
    sqlite3_busy_timeout(raw, kStoreBusyTimeoutMs);
    g_store.dataVersion = sqlite::Prepare(raw, "PRAGMA data_version");
    if (!PrepareTable(g_store.tables[0], kConfigTable) || !PrepareTable(g_store.tables[1], kStateTable) ||
        !g_store.dataVersion) {
        CloseStore();
        return false;
    }
    return true;
}

std::string TakeDamagedStoreNote() { return std::exchange(g_damagedNote, std::string()); }

}  // namespace tallix
