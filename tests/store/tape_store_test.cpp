// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's table in a real store: what a save writes, what a load brings
// back, and a damaged tape table costing the tape and nothing else.

#include <string>
#include <vector>

#include "engine/tape/tape.h"
#include "engine/tape/tape_export.h"
#include "platform/clock.h"
#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::RawExecute;
using testing::StoreTest;
namespace c = code;

// Each test presses keys, saves to a real SQLite file and loads it again, then compares the tape
// with what it held before. Lines and AllParts read the tape in memory, while StoredLineCount and
// RawExecute open the file on a connection of their own, to count rows or to rewrite the table.
// The tape lives outside the store, so SaveAndReopen and the damage tests clear it before a load;
// lines left in memory could otherwise pass for loaded ones.
std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < TapeSize(); ++i) lines.push_back(TapeLineAt(i).text);
    return lines;
}

// Lines in the table, the two rows of the expression being typed left out.
int StoredLineCount(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Stays -1 when the open or the query fails, so a failure is not mistaken for an empty table,
    // which counts 0.
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM TallixTape WHERE serial >= 0", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            count = sqlite3_column_int(statement, 0);
        }
        // The statement goes before the connection, since sqlite3_close refuses while one is open.
        // Finalizing null, after a failed prepare, does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

class TapeStore : public StoreTest {
protected:
    void SetUp() override {
        // The base creates the temporary folder, which StorePath needs.
        StoreTest::SetUp();
        ASSERT_TRUE(OpenStore(StorePath()));
        // The result is not checked: a new file has no records to load.
        LoadState();
    }

    // Acts out a restart within one process: whatever the test sees afterwards has to come from
    // the file, as the tape, the undo history and the records are all emptied before the load.
    void SaveAndReopen() {
        ASSERT_TRUE(SaveState());
        CloseStore();
        ClearTape();
        ResetUndo();
        ASSERT_TRUE(OpenAndLoad());
    }
};

TEST_F(TapeStore, LinesAndTheExpressionBeingTypedSurviveARestart) {
    // The trailing 4 + is still being typed, so it is no tape line yet. The 5 = after the reload
    // can only give 4 + 5 = 9 if both the operand and the operator were stored.
    Keys({2, c::kAdd, 3, c::kEquals, 4, c::kAdd});
    SaveAndReopen();
    EXPECT_EQ(Lines(), std::vector<std::string>{"2 + 3 = 5"});
    Keys({5, c::kEquals});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"2 + 3 = 5", "4 + 5 = 9"}));
    // The result is kept exactly, for a recall from the tape.
    EXPECT_EQ(TapeLineAt(1).value, 9.0);
}

TEST_F(TapeStore, KeepsTheNewestThousandLines) {
    for (int i = 0; i < 1005; ++i) AppendTapeLine("line", " ", {std::to_string(i), {}}, i, kPlainNumber, kNoIndex);
    SaveAndReopen();
    ASSERT_EQ(TapeSize(), kTapeCapacity);
    EXPECT_EQ(TapeLineAt(0).text, "line 5");
    EXPECT_EQ(TapeLineAt(kTapeCapacity - 1).text, "line 1004");
    // Counted in the file, as a load that trimmed the tape would hide rows left behind in the
    // table.
    EXPECT_EQ(StoredLineCount(StorePath()), 1000);
}

TEST_F(TapeStore, UndoneLinesLeaveTheTableAndRedoneOnesComeBack) {
    Keys({2, c::kAdd, 3, c::kEquals, 4, c::kMultiply, 5, c::kEquals});
    // Takes back the second calculation, so the save that follows must leave one row, not two.
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(SaveState());
    EXPECT_EQ(StoredLineCount(StorePath()), 1);
    // Redo still works here, so a save must not discard the undo history.
    ASSERT_TRUE(Redo());
    SaveAndReopen();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"2 + 3 = 5", "4 × 5 = 20"}));
}

TEST_F(TapeStore, ClearedTapeStaysClearedAndNumbersGoOn) {
    Keys({2, c::kAdd, 3, c::kEquals});
    ClearTape();
    Keys({1, c::kAdd, 1, c::kEquals});
    SaveAndReopen();
    EXPECT_EQ(Lines(), std::vector<std::string>{"1 + 1 = 2"});
}

// Owning copies of a line's parts, so that those taken before a save can still be compared once
// the tape has been cleared and loaded again.
struct Parts {
    std::string expression, result, label;
    bool operator==(const Parts&) const = default;
};

std::vector<Parts> AllParts() {
    std::vector<Parts> parts;
    for (size_t i = 0; i < TapeSize(); ++i) {
        const TapeLineParts line = PartsOf(TapeLineAt(i));
        parts.push_back({std::string(line.expression), std::string(line.result), std::string(line.label)});
    }
    return parts;
}

TEST_F(TapeStore, EachLineKeepsTheTimeOfItsKey) {
    platform::FixLocalTime({2027, 1, 3, 9, 41, 7});
    Keys({2, c::kAdd, 3, c::kEquals});
    platform::FixLocalTime({2027, 1, 3, 17, 5, 0});
    Keys({1, c::kFoot, c::kMeter});
    // Back to the real clock before the reload, so the fixed times found afterwards must come from
    // the table and not from the clock at loading. It also comes ahead of the first ASSERT, which
    // could leave the test with the time still fixed.
    platform::UseSystemClock();
    const std::vector<Parts> parts = AllParts();
    SaveAndReopen();
    ASSERT_EQ(TapeSize(), 2u);
    EXPECT_EQ(TapeLineAt(0).time, (platform::CivilTime{2027, 1, 3, 9, 41, 7}));
    EXPECT_EQ(TapeLineAt(1).time, (platform::CivilTime{2027, 1, 3, 17, 5, 0}));
    EXPECT_EQ(AllParts(), parts);
    EXPECT_EQ(parts[1].result, "0.3048");
    EXPECT_FALSE(parts[1].label.empty());
}

// A tape stored before lines kept their time and parts: the five columns of
// that layout, which a load gives the three others.
constexpr const char* kFirstLayout =
    "CREATE TABLE first AS SELECT serial, line, value, tag, idx FROM TallixTape; DROP TABLE TallixTape; "
    "CREATE TABLE TallixTape (serial INTEGER PRIMARY KEY, line TEXT NOT NULL, value INTEGER NOT NULL, "
    "tag INTEGER NOT NULL, idx INTEGER NOT NULL); INSERT INTO TallixTape SELECT * FROM first; DROP TABLE first";

TEST_F(TapeStore, ATapeOfTheFirstLayoutLoadsWithoutTimes) {
    // A conversion, a sum, 42 stored in register 5, then 12 for N and 1000 for PV: varied input,
    // because the old layout has no result_at or label_at and the load must still arrive at the
    // same parts.
    Keys({1, c::kFoot, c::kMeter, 2, c::kAdd, 3, c::kEquals, 4, 2, c::kStore, 0, 5, 1, 2, c::kN, 1, 0, 0, 0, c::kPV});
    const std::vector<std::string> lines = Lines();
    const std::vector<Parts> parts = AllParts();
    ASSERT_TRUE(SaveState());
    CloseStore();
    ASSERT_TRUE(RawExecute(StorePath(), kFirstLayout));

    ClearTape();
    ASSERT_TRUE(OpenAndLoad());
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(AllParts(), parts);
    // An old line loads with no time at all, rather than with the time of the load.
    for (size_t i = 0; i < TapeSize(); ++i) EXPECT_FALSE(TapeLineAt(i).time) << TapeLineAt(i).text;

    // The table now has the new columns: a new line keeps its time.
    platform::FixLocalTime({2027, 1, 3, 9, 41, 7});
    Keys({7, c::kAdd, 1, c::kEquals});
    platform::UseSystemClock();
    SaveAndReopen();
    ASSERT_EQ(TapeSize(), lines.size() + 1);
    // The second save and load must not give the old lines a time either; only the line added at
    // the end has one.
    EXPECT_FALSE(TapeLineAt(0).time);
    EXPECT_EQ(TapeLineAt(lines.size()).time, (platform::CivilTime{2027, 1, 3, 9, 41, 7}));
    EXPECT_EQ(AllParts().front(), parts.front());
}

// One way to spoil the table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct Damage {
    const char* name;
    const char* sql;
};

class DamagedTapeTable : public TapeStore, public ::testing::WithParamInterface<Damage> {};

// The calculation, the register and the tape line the run before left.
TEST_P(DamagedTapeTable, LosesOnlyTheTape) {
    // Register 7 gets 42 and X ends as 42 + 1 = 43. The two values differ, so each check below
    // shows that its own value was loaded.
    Keys({4, 2, c::kStore, 0, 7, c::kAdd, 1, c::kEquals});
    ASSERT_TRUE(SaveState());
    CloseStore();
    ASSERT_TRUE(RawExecute(StorePath(), GetParam().sql));

    ClearTape();
    ASSERT_TRUE(OpenAndLoad());
    // The tape is refused as a whole. ExpressionTooLong spoils only the row with serial -1 and
    // leaves the lines sound, yet no line is loaded.
    EXPECT_EQ(TapeSize(), 0u);
    EXPECT_EQ(X(), 43.0);
    EXPECT_EQ(g_regs.reg[7], 42.0);

    // The calculator goes on, and the next save has a tape again.
    Keys({2, c::kMultiply, 3, c::kEquals});
    // This save has to succeed over the damaged table, and none of the old rows may come back
    // beside the new line.
    SaveAndReopen();
    EXPECT_EQ(Lines(), std::vector<std::string>{"2 × 3 = 6"});
    EXPECT_EQ(g_regs.reg[7], 42.0);
}

// The cases go from a wrong table shape to single wrong values. SerialNotTheKey keeps every column
// and row and loses only the primary key. The byte ff never occurs in UTF-8, and 30 February has
// the form of a date but is no day. Most updates spare the negative serials, so that the
// expression rows stay sound and the line alone is at fault.
INSTANTIATE_TEST_SUITE_P(
    Tape, DamagedTapeTable,
    ::testing::Values(
        Damage{"OtherColumns",
               "DROP TABLE TallixTape; CREATE TABLE TallixTape (x, y); INSERT INTO TallixTape VALUES (1, 2)"},
        Damage{"SerialNotTheKey",
               "CREATE TABLE kept AS SELECT * FROM TallixTape; DROP TABLE TallixTape; "
               "CREATE TABLE TallixTape (serial INTEGER, line TEXT NOT NULL, value INTEGER NOT NULL, tag INTEGER NOT "
               "NULL, idx INTEGER NOT NULL, time TEXT NOT NULL DEFAULT '', result_at INTEGER NOT NULL DEFAULT -1, "
               "label_at INTEGER NOT NULL DEFAULT -1); INSERT INTO TallixTape SELECT * FROM kept; DROP TABLE kept"},
        Damage{"LineNotText", "UPDATE TallixTape SET line = x'00ff' WHERE serial >= 0"},
        Damage{"LineNotUtf8", "UPDATE TallixTape SET line = CAST(x'41ff42' AS TEXT) WHERE serial >= 0"},
        Damage{"TagOutOfRange", "UPDATE TallixTape SET tag = 70000 WHERE serial >= 0"},
        Damage{"ValueNotBits", "UPDATE TallixTape SET value = 'many' WHERE serial >= 0"},
        Damage{"ResultPastTheLine", "UPDATE TallixTape SET result_at = 500, label_at = 500 WHERE serial >= 0"},
        Damage{"LabelBeforeResult", "UPDATE TallixTape SET result_at = 3, label_at = 2 WHERE serial >= 0"},
        Damage{"TimeNotText", "UPDATE TallixTape SET time = x'41' WHERE serial >= 0"},
        Damage{"TimeNotATime", "UPDATE TallixTape SET time = '2027-02-30T10:00:00' WHERE serial >= 0"},
        Damage{"ExpressionTooLong", "UPDATE TallixTape SET line = printf('%.*c', 2000, 'x') WHERE serial = -1"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A name taken by something that is not a table: every tape write fails,
// and the records are saved all the same.
TEST_F(TapeStore, ATapeThatCannotBeWrittenLeavesTheRecordsSaved) {
    ASSERT_TRUE(SaveState());
    CloseStore();
    // SQLite refuses to insert into a view that has no trigger for it, yet the name is taken, so a
    // plain table cannot be created there either.
    ASSERT_TRUE(RawExecute(StorePath(), "DROP TABLE TallixTape; CREATE VIEW TallixTape AS SELECT 1 AS serial"));
    ASSERT_TRUE(OpenAndLoad());
    Keys({4, 2, c::kStore, 0, 7, 2, c::kAdd, 3, c::kEquals});
    // Success here speaks for the records only: the save returns true although no tape row could
    // be written.
    ASSERT_TRUE(SaveState());
    CloseStore();
    ClearTape();
    ASSERT_TRUE(OpenAndLoad());
    EXPECT_EQ(X(), 5.0);
    EXPECT_EQ(g_regs.reg[7], 42.0);
    EXPECT_EQ(TapeSize(), 0u);
}

}  // namespace
}  // namespace tallix
