// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record store: one SQLite file with the tables "TallixConfig" (record 1)
// and "TallixState" (records 2 to 6), each row a record whose header is the
// 80-byte self-describing header written at creation and whose data is the
// saved block. The file layout is relied on by other tools; keep it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace tallix {

using RecordId = uint32_t;

namespace record_id {
inline constexpr RecordId kConfig = 1;     // ConfigRecord, in "TallixConfig"
inline constexpr RecordId kState = 2;      // CalcState
inline constexpr RecordId kRegisters = 3;  // RegisterFile
inline constexpr RecordId kMacro = 4;      // MacroRecord
inline constexpr RecordId kUserKeys = 5;   // UserKeysRecord
inline constexpr RecordId kWideSums = 6;   // WideSumsRecord, written with RegisterFile
}  // namespace record_id

inline constexpr size_t kRecordHeaderSize = 80;
inline constexpr uint16_t kRecordTypeOfThisProgram = 0;

// How long a run or a command waits for another process that holds the store.
inline constexpr int kStoreBusyTimeoutMs = 5000;

// The moment a wait for the store gives up. A run or a command takes one
// when it starts waiting and hands it to every step that may wait (the
// store's folder lock, the file's checks, the transaction), so that the
// steps together wait no longer than the timeout.
using StoreDeadline = std::chrono::steady_clock::time_point;
StoreDeadline StoreWaitDeadline();  // kStoreBusyTimeoutMs from now

// Opens the store at path, creating the file, its folder and both tables when
// missing; a path is always a file ("file:x" and ":memory:" included, which
// SQLite would read otherwise), and only the empty path opens a private store
// in memory. Two processes opening one path take turns. A file that is not
// a usable store (not a database, damaged, or tables of another schema) is
// kept as "<path>.damaged" (".damaged.2", ".3", ... when taken), with a note
// on standard error, and a fresh store is created in its place; so is a store
// holding one of this program's records in a size other than the record's.
// A name that is not, and cannot become, a regular file (a folder, a device,
// a name ending in "/") is refused before anything is created. False when
// the store cannot be created, opened or written (no permission, kept busy
// past the deadline); LastStoreError() then says why, and every read finds
// nothing.
bool OpenStore(const std::filesystem::path& path, StoreDeadline deadline = StoreWaitDeadline());
// Opens the store file at path only to read it, exactly as it is (nothing
// created, checked by writing or kept aside): the state of a store that
// cannot be written can still be shown. False when it is no store.
bool OpenStoreToRead(const std::filesystem::path& path);
// What OpenStore said on standard error about a damaged file it kept aside
// (without the program's name), once; empty when there was none since.
std::string TakeDamagedStoreNote();
void CloseStore();
bool StoreIsOpen();
// What the last failed open or write ran into, without the path.
const std::string& LastStoreError();
// Whether that was another connection holding the store past the timeout.
bool LastStoreErrorWasBusy();

// Copies at most size bytes of the record's data into buffer and sets size to
// the number copied; false, with size 0, when there is no such record.
bool ReadRecord(void* buffer, size_t& size, RecordId id);
// Replaces the record's data, creating the record with its header when it
// does not exist yet (the header of an existing record stays as it is). A
// record that holds these bytes already is left alone, so that a commit
// after which nothing changed writes nothing.
bool WriteRecord(const void* data, size_t size, RecordId id);
// The row of the first record, in row order, whose header has this id and
// type and either this name or, for an empty name, an empty name.
std::optional<int64_t> FindRecord(RecordId id, uint16_t type, std::u16string_view name);

enum class StoreAccess {
    Write,  // takes the store at once (waiting for another writer), so what is read stays true until the commit
    Read,   // a consistent snapshot that never waits for a writer
};

// Groups reads and writes so that a crash leaves all of them or none and
// another process sees none of them before the commit. Commit returns false
// (after undoing the group) when any part of it failed. Taking the store
// waits for another writer until the deadline at the latest: a front end that
// must not freeze gives a deadline a few milliseconds away and comes back
// later, telling a busy store from a failed one by LastStoreErrorWasBusy().
bool BeginStoreTransaction(StoreAccess access = StoreAccess::Write, StoreDeadline deadline = StoreWaitDeadline());
bool CommitStoreTransaction();
void RollbackStoreTransaction();
bool StoreInTransaction();

// Whether the file the open store reads and writes is no longer the one at
// its path: deleted, or another file put in its place. Its commits would then
// reach nobody.
bool StoreFileHasMoved();

// The open store's connection, for the tables kept beside the records (the
// tape); null when no store is open.
sqlite3* StoreConnection();

// A number that changes whenever another connection, in this process or
// another, has committed to the store since this one last read it; its own
// commits leave it as it is. Nothing when the store is not open.
std::optional<int64_t> StoreDataVersion();

}  // namespace tallix
