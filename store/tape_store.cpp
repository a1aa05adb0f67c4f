// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/tape_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tape/tape.h"
#include "engine/tape/tape_value.h"
#include "store/printable_text.h"
#include "store/record_store.h"
#include "store/sqlite_util.h"

namespace tallix {

namespace {

// Negative, so that the save's delete, which is limited to serials from 0 up, passes over both
// rows, and so that they sort behind the lines when read newest first.
constexpr int64_t kPendingTextRow = -1;
constexpr int64_t kPendingOperandRow = -2;
// Far longer than any line the recorder prints.
constexpr size_t kLongestLine = 4096;

// Offsets of a line stored before they were kept: found again from its text.
constexpr int64_t kUnknownOffset = -1;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS \"TallixTape\" (serial INTEGER PRIMARY KEY, line TEXT NOT NULL, "
    "value INTEGER NOT NULL, tag INTEGER NOT NULL, idx INTEGER NOT NULL, "
    "time TEXT NOT NULL DEFAULT '', result_at INTEGER NOT NULL DEFAULT -1, label_at INTEGER NOT NULL DEFAULT -1)";

// The columns a tape of the first layout lacks, added to it on load; its
// lines keep an empty time.
constexpr std::array<const char*, 3> kAddedColumns = {
    "ALTER TABLE \"TallixTape\" ADD COLUMN time TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE \"TallixTape\" ADD COLUMN result_at INTEGER NOT NULL DEFAULT -1",
    "ALTER TABLE \"TallixTape\" ADD COLUMN label_at INTEGER NOT NULL DEFAULT -1",
};

struct Column {
    std::string_view name;
    std::string_view type;
};

constexpr std::array<Column, 8> kColumns = {{
    {"serial", "INTEGER"},
    {"line", "TEXT"},
    {"value", "INTEGER"},
    {"tag", "INTEGER"},
    {"idx", "INTEGER"},
    {"time", "TEXT"},
    {"result_at", "INTEGER"},
    {"label_at", "INTEGER"},
}};
constexpr size_t kFirstLayoutColumns = 5;

enum class Layout { Current, First, Foreign };

sqlite::Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return sqlite::Statement(raw);
}

// The view points into SQLite's own memory and lasts only until the statement is stepped, reset or
// finalized. A NULL column gives an empty view.
std::string_view TextColumn(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string_view(reinterpret_cast<const char*>(text),
                                   static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

// The return value says whether the question could be answered; exists is set only then. LoadTape
// leaves the database alone when it could not.
bool TableExists(sqlite3* db, bool& exists) {
    const sqlite::Statement query =
        Prepare(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'TallixTape'");
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return false;
    exists = sqlite3_column_int(query.get(), 0) > 0;
    return true;
}

// The serial is the key, which a save's upsert of a row relies on.
Layout TableLayout(sqlite3* db) {
    const sqlite::Statement info = Prepare(db, "PRAGMA table_info(\"TallixTape\")");
    if (!info) return Layout::Foreign;
    constexpr int kNameColumn = 1;
    constexpr int kTypeColumn = 2;
    constexpr int kKeyColumn = 5;  // its place in the primary key, from 1; 0 outside it
    size_t seen = 0;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        if (seen >= kColumns.size() || TextColumn(info.get(), kNameColumn) != kColumns[seen].name ||
            TextColumn(info.get(), kTypeColumn) != kColumns[seen].type ||
            (sqlite3_column_int(info.get(), kKeyColumn) == 1) != (seen == 0)) {
            return Layout::Foreign;
        }
        ++seen;
    }
    if (seen == kColumns.size()) return Layout::Current;
    return seen == kFirstLayoutColumns ? Layout::First : Layout::Foreign;
}

// A table of the first layout gets the columns it lacks, all or none.
Layout Upgrade(sqlite3* db) {
    if (sqlite::Execute(db, "SAVEPOINT tape_layout") != SQLITE_OK) return Layout::First;
    bool added = true;
    for (const char* sql : kAddedColumns) added = added && sqlite::Execute(db, sql) == SQLITE_OK;
    if (!added) sqlite::Execute(db, "ROLLBACK TO tape_layout");
    sqlite::Execute(db, "RELEASE tape_layout");
    return added ? Layout::Current : Layout::First;
}

// Printable UTF-8: what the recorder writes, and what a window can show.
bool IsLineText(std::string_view text) {
    if (text.size() > kLongestLine) return false;
    for (size_t i = 0; i < text.size();) {
        const size_t length = PrintableCharacterLength(text, i);
        if (length == 0) return false;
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
    std::string_view time;
    int64_t resultAt;
    int64_t labelAt;
};

bool IsTextColumn(int column) { return column == 1 || column == 5; }

// Both offsets unknown, or the result and its label within the line in order.
bool AreOffsets(int64_t resultAt, int64_t labelAt, size_t length) {
    if (resultAt == kUnknownOffset && labelAt == kUnknownOffset) return true;
    return resultAt >= 0 && resultAt <= labelAt && labelAt <= static_cast<int64_t>(length);
}

std::optional<StoredRow> ReadRow(sqlite3_stmt* rows) {
    for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
        const int expected = IsTextColumn(column) ? SQLITE_TEXT : SQLITE_INTEGER;
        if (sqlite3_column_type(rows, column) != expected) return std::nullopt;
    }
    StoredRow row{sqlite3_column_int64(rows, 0), TextColumn(rows, 1),           sqlite3_column_int64(rows, 2),
                  sqlite3_column_int64(rows, 3), sqlite3_column_int64(rows, 4), TextColumn(rows, 5),
                  sqlite3_column_int64(rows, 6), sqlite3_column_int64(rows, 7)};
    if (!IsLineText(row.line) || row.tag < 0 || row.tag > 0xFFFF || row.index < 0 || row.index > 0xFFFF ||
        (!row.time.empty() && !platform::ParseIsoTime(row.time)) ||
        !AreOffsets(row.resultAt, row.labelAt, row.line.size())) {
        return std::nullopt;
    }
    return row;
}

// A line of the first layout: its result follows the last arrow, and its
// label is the one its tag gives when the line ends with it.
void FindResult(TapeLine& line) {
    size_t resultAt = 0;
    for (std::string_view arrow : {kTapeGives, kTapeStores, kTapeBecomes}) {
        const size_t at = line.text.rfind(arrow);
        if (at != std::string::npos) resultAt = std::max(resultAt, at + arrow.size());
    }
    const std::string label = FormatTapeValue(line.value, line.tag, line.index).label;
    const bool endsWithLabel = !label.empty() && line.text.ends_with(label) &&
                               line.text.size() - label.size() > resultAt &&
                               line.text[line.text.size() - label.size() - 1] == ' ';
    const size_t labelAt = endsWithLabel ? line.text.size() - label.size() : line.text.size();
    line.resultAt = static_cast<uint16_t>(resultAt);
    line.labelAt = static_cast<uint16_t>(labelAt);
}

TapeLine LineOf(const StoredRow& row) {
    TapeLine line{row.serial,
                  std::string(row.line),
                  std::bit_cast<double>(row.valueBits),
                  static_cast<ValueTag>(row.tag),
                  static_cast<uint16_t>(row.index),
                  static_cast<uint16_t>(row.resultAt),
                  static_cast<uint16_t>(row.labelAt),
                  platform::ParseIsoTime(row.time)};
    if (row.resultAt == kUnknownOffset) FindResult(line);
    return line;
}

// The stored tape, or nothing when the table holds anything that is not one.
std::optional<std::deque<TapeLine>> ReadLines(sqlite3* db, Layout layout, PendingExpression& pending) {
    const sqlite::Statement rows =
        Prepare(db, layout == Layout::Current
                        ? "SELECT serial, line, value, tag, idx, time, result_at, label_at FROM \"TallixTape\" "
                          "WHERE serial >= ?1 ORDER BY serial DESC LIMIT ?2"
                        : "SELECT serial, line, value, tag, idx, '', -1, -1 FROM \"TallixTape\" "
                          "WHERE serial >= ?1 ORDER BY serial DESC LIMIT ?2");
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
            lines.push_front(LineOf(*row));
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
        g_save.remove =
            sqlite::Prepare(db, "DELETE FROM \"TallixTape\" WHERE serial >= 0 AND (serial < ?1 OR serial >= ?2)");
        g_save.newest = sqlite::Prepare(db, "SELECT coalesce(max(serial), -1) FROM \"TallixTape\"");
        // A row that holds these values already is not written again: the
        // pending expression's rows are saved with every key, and a commit
        // that changed no page costs no sync.
        g_save.insert = sqlite::Prepare(
            db, "INSERT INTO \"TallixTape\" (serial, line, value, tag, idx, time, result_at, label_at) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (serial) DO UPDATE SET "
                "(line, value, tag, idx, time, result_at, label_at) = (excluded.line, excluded.value, excluded.tag, "
                "excluded.idx, excluded.time, excluded.result_at, excluded.label_at) "
                "WHERE (line, value, tag, idx, time, result_at, label_at) IS NOT (excluded.line, excluded.value, "
                "excluded.tag, excluded.idx, excluded.time, excluded.result_at, excluded.label_at)");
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

// Empty text too is text: the columns are NOT NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// A row of the table; the expression's rows have no time and no result.
bool WriteRow(const StoredRow& row) {
    sqlite3_stmt* insert = g_save.insert.get();
    const Reset reset{insert};
    sqlite3_bind_int64(insert, 1, row.serial);
    BindText(insert, 2, row.line);
    sqlite3_bind_int64(insert, 3, row.valueBits);
    sqlite3_bind_int64(insert, 4, row.tag);
    sqlite3_bind_int64(insert, 5, row.index);
    BindText(insert, 6, row.time);
    sqlite3_bind_int64(insert, 7, row.resultAt);
    sqlite3_bind_int64(insert, 8, row.labelAt);
    return sqlite3_step(insert) == SQLITE_DONE;
}

bool WriteExpressionRow(int64_t serial, std::string_view text, double value, int64_t index) {
    return WriteRow({serial, text, std::bit_cast<int64_t>(value), 0, index, {}, kUnknownOffset, kUnknownOffset});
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
        const std::string time = line.time ? platform::IsoTimeText(*line.time) : std::string();
        if (!WriteRow({line.serial, line.text, std::bit_cast<int64_t>(line.value), line.tag, line.index, time,
                       line.resultAt, line.labelAt})) {
            return false;
        }
    }

    const PendingExpression& pending = TapePending();
    return WriteExpressionRow(kPendingTextRow, pending.text.View(), pending.operandValue, pending.xWritten ? 1 : 0) &&
           WriteExpressionRow(kPendingOperandRow, pending.operand.View(), 0.0, 0);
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
    Layout layout = TableLayout(db);
    if (layout == Layout::First) layout = Upgrade(db);
    if (layout != Layout::Foreign) lines = ReadLines(db, layout, pending);
    if (!lines) {
        ReplaceTable(db);
        LoadTapeLines({}, PendingExpression{});
        return;
    }
    LoadTapeLines(std::move(*lines), pending);
}

// PrepareSave knows a connection by its address alone, and a later one could be given the same
// address.
void ReleaseTapeStatements() { g_save = SaveStatements{}; }

void ForgetStoredTape() {
    if (sqlite3* db = StoreConnection()) sqlite::Execute(db, "DELETE FROM \"TallixTape\" WHERE serial >= 0");
}

void SaveTape() {
    sqlite3* db = StoreConnection();
    if (db == nullptr) return;
    if (sqlite::Execute(db, "SAVEPOINT tape") != SQLITE_OK) return;
    // The table comes first, because statements naming a missing table cannot be prepared.
    const bool written = sqlite::Execute(db, kCreateTable) == SQLITE_OK && PrepareSave(db) && WriteLines();
    // ROLLBACK TO undoes the writes but leaves the savepoint open, so the RELEASE below is needed
    // in both cases.
    if (!written) sqlite::Execute(db, "ROLLBACK TO tape");
    sqlite::Execute(db, "RELEASE tape");
}

}  // namespace tallix
