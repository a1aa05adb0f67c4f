#include "store/tape_store.h"

#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tape/tape.h"
#include "store/record_store.h"
#include "store/sqlite_util.h"

namespace tallix {

namespace {

constexpr int64_t kPendingTextRow = -1;
constexpr int64_t kPendingOperandRow = -2;
// Far longer than any line the recorder prints.
constexpr size_t kLongestLine = 4096;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS \"TallixTape\" (serial INTEGER PRIMARY KEY, line TEXT NOT NULL, "
    "value INTEGER NOT NULL, tag INTEGER NOT NULL, idx INTEGER NOT NULL)";

struct Column {
    std::string_view name;
    std::string_view type;
};

constexpr std::array<Column, 5> kColumns = {{
    {"serial", "INTEGER"}, {"line", "TEXT"}, {"value", "INTEGER"}, {"tag", "INTEGER"}, {"idx", "INTEGER"},
}};

sqlite::Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return sqlite::Statement(raw);
}

std::string_view TextColumn(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string_view(reinterpret_cast<const char*>(text),
                                   static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

bool TableExists(sqlite3* db, bool& exists) {
    const sqlite::Statement query =
        Prepare(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'TallixTape'");
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return false;
    exists = sqlite3_column_int(query.get(), 0) > 0;
    return true;
}

bool HasTapeColumns(sqlite3* db) {
    const sqlite::Statement info = Prepare(db, "PRAGMA table_info(\"TallixTape\")");
    if (!info) return false;
    size_t seen = 0;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        if (seen >= kColumns.size() || TextColumn(info.get(), 1) != kColumns[seen].name ||
            TextColumn(info.get(), 2) != kColumns[seen].type) {
            return false;
        }
        ++seen;
    }
    return seen == kColumns.size();
}

// Printable UTF-8: what the recorder writes, and what a window can show.
bool IsLineText(std::string_view text) {
    if (text.size() > kLongestLine) return false;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x20 || lead == 0x7F) return false;
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

struct StoredRow {
    int64_t serial;
    std::string_view line;
    int64_t valueBits;
    int64_t tag;
    int64_t index;
};

std::optional<StoredRow> ReadRow(sqlite3_stmt* rows) {
    for (int column = 0; column < 5; ++column) {
        const int expected = column == 1 ? SQLITE_TEXT : SQLITE_INTEGER;
        if (sqlite3_column_type(rows, column) != expected) return std::nullopt;
    }
    StoredRow row{sqlite3_column_int64(rows, 0), TextColumn(rows, 1), sqlite3_column_int64(rows, 2),
                  sqlite3_column_int64(rows, 3), sqlite3_column_int64(rows, 4)};
    if (!IsLineText(row.line) || row.tag < 0 || row.tag > 0xFFFF || row.index < 0 || row.index > 0xFFFF) {
        return std::nullopt;
    }
    return row;
}

// The stored tape, or nothing when the table holds anything that is not one.
std::optional<std::deque<TapeLine>> ReadLines(sqlite3* db, PendingExpression& pending) {
    const sqlite::Statement rows =
        Prepare(db, "SELECT serial, line, value, tag, idx FROM \"TallixTape\" WHERE serial >= ?1 ORDER BY serial DESC LIMIT ?2");
    if (!rows) return std::nullopt;
    sqlite3_bind_int64(rows.get(), 1, kPendingOperandRow);
    sqlite3_bind_int64(rows.get(), 2, static_cast<int64_t>(kTapeCapacity) + 2);
    std::deque<TapeLine> lines;
    pending = PendingExpression{};
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::optional<StoredRow> row = ReadRow(rows.get());
        if (!row) return std::nullopt;
        if (row->serial == kPendingTextRow) {
            if (row->line.size() > pending.text.bytes.size()) return std::nullopt;
            pending.text.Assign(row->line);
            pending.operandValue = std::bit_cast<double>(row->valueBits);
            pending.xWritten = row->index != 0;
        } else if (row->serial == kPendingOperandRow) {
            if (row->line.size() > pending.operand.bytes.size()) return std::nullopt;
            pending.operand.Assign(row->line);
        } else if (lines.size() < kTapeCapacity) {
            lines.push_front({row->serial, std::string(row->line), std::bit_cast<double>(row->valueBits),
                              static_cast<ValueTag>(row->tag), static_cast<uint16_t>(row->index)});
        }
    }
    if (rc != SQLITE_DONE) return std::nullopt;
    return lines;
}

// A table that is not a tape is replaced by an empty one; the records'
// tables are not touched.
void ReplaceTable(sqlite3* db) {
    sqlite::Execute(db, "DROP TABLE IF EXISTS \"TallixTape\"");
    sqlite::Execute(db, kCreateTable);
}

// The save's statements, prepared once for the connection they run on and
// finalized when it closes.
struct SaveStatements {
    sqlite3* db = nullptr;
    sqlite::Statement remove;
    sqlite::Statement newest;
    sqlite::Statement insert;
};

SaveStatements g_save;

// The statements for db; false when they cannot be prepared (no tape table).
bool PrepareSave(sqlite3* db) {
    if (g_save.db != db || !g_save.remove || !g_save.newest || !g_save.insert) {
        g_save = SaveStatements{};
        g_save.remove = sqlite::Prepare(db, "DELETE FROM \"TallixTape\" WHERE serial >= 0 AND (serial < ?1 OR serial >= ?2)");
        g_save.newest = sqlite::Prepare(db, "SELECT coalesce(max(serial), -1) FROM \"TallixTape\"");
        g_save.insert = sqlite::Prepare(
            db, "INSERT OR REPLACE INTO \"TallixTape\" (serial, line, value, tag, idx) VALUES (?1, ?2, ?3, ?4, ?5)");
        g_save.db = db;
    }
    return g_save.remove && g_save.newest && g_save.insert;
}

// Leaves a kept statement ready for its next use, whatever happened.
struct Reset {
    sqlite3_stmt* statement;
    ~Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

bool WriteRow(int64_t serial, std::string_view line, double value, int64_t tag, int64_t index) {
    sqlite3_stmt* insert = g_save.insert.get();
    const Reset reset{insert};
    sqlite3_bind_int64(insert, 1, serial);
    sqlite3_bind_text(insert, 2, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert, 3, std::bit_cast<int64_t>(value));
    sqlite3_bind_int64(insert, 4, tag);
    sqlite3_bind_int64(insert, 5, index);
    return sqlite3_step(insert) == SQLITE_DONE;
}

// The stored lines become the lines shown: those trimmed off the front, taken
// back by undo or cleared go, those appended or brought back by redo come.
// Serials are never reused, so what the table still holds is right as it is.
bool WriteLines() {
    const size_t count = TapeSize();
    {
        sqlite3_stmt* remove = g_save.remove.get();
        const Reset reset{remove};
        sqlite3_bind_int64(remove, 1, count > 0 ? TapeLineAt(0).serial : INT64_MAX);
        sqlite3_bind_int64(remove, 2, count > 0 ? TapeLineAt(count - 1).serial + 1 : 0);
        if (sqlite3_step(remove) != SQLITE_DONE) return false;
    }
    int64_t stored = 0;
    {
        sqlite3_stmt* newest = g_save.newest.get();
        const Reset reset{newest};
        if (sqlite3_step(newest) != SQLITE_ROW) return false;
        stored = sqlite3_column_int64(newest, 0);
    }
    size_t first = count;
    while (first > 0 && TapeLineAt(first - 1).serial > stored) --first;
    for (size_t i = first; i < count; ++i) {
        const TapeLine& line = TapeLineAt(i);
        if (!WriteRow(line.serial, line.text, line.value, line.tag, line.index)) return false;
    }

    const PendingExpression& pending = TapePending();
    return WriteRow(kPendingTextRow, pending.text.View(), pending.operandValue, 0, pending.xWritten ? 1 : 0) &&
           WriteRow(kPendingOperandRow, pending.operand.View(), 0.0, 0, 0);
}

}  // namespace

void LoadTape() {
    sqlite3* db = StoreConnection();
    PendingExpression pending{};
    bool exists = false;
    if (db == nullptr || !TableExists(db, exists)) {
        LoadTapeLines({}, pending);
        return;
    }
    if (!exists) {
        sqlite::Execute(db, kCreateTable);
        LoadTapeLines({}, pending);
        return;
    }
    std::optional<std::deque<TapeLine>> lines;
    if (HasTapeColumns(db)) lines = ReadLines(db, pending);
    if (!lines) {
        ReplaceTable(db);
        LoadTapeLines({}, PendingExpression{});
        return;
    }
    LoadTapeLines(std::move(*lines), pending);
}

void ReleaseTapeStatements() { g_save = SaveStatements{}; }

void ForgetStoredTape() {
    if (sqlite3* db = StoreConnection()) sqlite::Execute(db, "DELETE FROM \"TallixTape\" WHERE serial >= 0");
}

void SaveTape() {
    sqlite3* db = StoreConnection();
    if (db == nullptr) return;
    if (sqlite::Execute(db, "SAVEPOINT tape") != SQLITE_OK) return;
    const bool written = sqlite::Execute(db, kCreateTable) == SQLITE_OK && PrepareSave(db) && WriteLines();
    if (!written) sqlite::Execute(db, "ROLLBACK TO tape");
    sqlite::Execute(db, "RELEASE tape");
}

}  // namespace tallix
