// SPDX-License-Identifier: GPL-3.0-or-later
// The store as the truth behind the front door: each command reads what
// another program committed before it runs and commits what it did; an idle
// front end catches up; a failed save is said once; a whole run holds the
// store from its load to its save.

#include <cstring>
#include <functional>
#include <optional>

#include "frontend/calculator.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::Bytes;
using testing::HeaderId;
using testing::RawRows;
using testing::StoreTest;

// The register record as another connection reads it from the file.
RegisterFile StoredRegisters(const std::filesystem::path& file) {
    RegisterFile regs{};
    for (const testing::RawRow& row : RawRows(file, "TallixState")) {
        if (HeaderId(row.header) != record_id::kRegisters || row.data.size() != sizeof(RegisterFile)) continue;
        std::memcpy(&regs, row.data.data(), sizeof regs);
        return regs;
    }
    ADD_FAILURE() << "no register record in " << file;
    return regs;
}

// Another program commits a register record of its own.
bool CommitRegistersElsewhere(const std::filesystem::path& file, const RegisterFile& regs) {
    std::optional<int64_t> oid;
    for (const testing::RawRow& row : RawRows(file, "TallixState")) {
        if (HeaderId(row.header) == record_id::kRegisters) oid = row.oid;
    }
    if (!oid) return false;
    sqlite3* db = nullptr;
    sqlite3_stmt* update = nullptr;
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, "UPDATE \"TallixState\" SET data = ?2 WHERE oid = ?1", -1, &update, nullptr) ==
                  SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_bind_int64(update, 1, *oid);
        sqlite3_bind_blob(update, 2, &regs, sizeof regs, SQLITE_TRANSIENT);
        ok = sqlite3_step(update) == SQLITE_DONE;
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
    return ok;
}

class RecordingHost : public FrameHost {
public:
    void ShowMessage(const FrameMessage& message) override {
        messages.emplace_back(message.title);
        if (whileShown) whileShown();
    }
    bool Confirm(std::string_view, std::string_view) override { return true; }
    void Beep() override {}
    void RepaintDisplay(bool) override { ++repaints; }
    void RefreshKeypad(bool, bool, int) override {}
    void ShowPage(int) override {}
    void ShowView(View) override {}
    bool OpenForm(int) override {
        if (form) form();
        return static_cast<bool>(form);
    }
    std::string ClipboardText() override { return {}; }
    bool ClipboardHasText() override { return false; }
    void SetClipboardText(const std::string&) override {}
    void ShowStoreWait(size_t waiting, bool) override { storeWait = waiting; }

    std::vector<std::string> messages;
    size_t storeWait = 0;  // the last word on keys waiting for the store
    int repaints = 0;
    std::function<void()> form;        // what an opened form does; no form when empty
    std::function<void()> whileShown;  // what happens while a message box is open
};

// Another program in the middle of a run on the store: it holds it for
// writing, changes the registers as its keys go, and commits when it ends.
class HoldingProgram {
public:
    explicit HoldingProgram(const std::filesystem::path& file) {
        ok_ = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HoldingProgram() { sqlite3_close(db_); }
    bool Holds() const { return ok_; }
    // The registers as the program's keys left them, inside its transaction.
    bool WriteRegisters(const RegisterFile& regs) {
        sqlite3_stmt* update = nullptr;
        bool written = sqlite3_prepare_v2(db_, "UPDATE \"TallixState\" SET data = ?1 WHERE length(data) = ?2", -1,
                                          &update, nullptr) == SQLITE_OK;
        if (written) {
            sqlite3_bind_blob(update, 1, &regs, sizeof regs, SQLITE_TRANSIENT);
            sqlite3_bind_int(update, 2, static_cast<int>(sizeof regs));
            written = sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(db_) == 1;
        }
        sqlite3_finalize(update);
        return written;
    }
    bool End() { return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

class StoreSession : public StoreTest {
protected:
    void TearDown() override {
        CloseCalculator();
        StoreTest::TearDown();
    }

    bool Open(StoreHold hold = StoreHold::PerCommand) {
        return OpenCalculator(StorePath(), Dir() / "registry", hold).store.ok;
    }

    void Keys(std::initializer_list<FunctionCode> codes) {
        for (FunctionCode code : codes) calculator_.ExecuteKey(code);
    }

    RecordingHost host_;
    Calculator calculator_{host_};
};

TEST_F(StoreSession, EveryKeyIsCommittedAsItRuns) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit1, code::kDigit2, code::kStore, 0, 6});
    EXPECT_EQ(StoredRegisters(StorePath()).reg[6], 12.0);
}

TEST_F(StoreSession, AKeyRunsOnWhatAnotherProgramCommittedAndKeepsIt) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit5, code::kMemoryAdd});
    RegisterFile theirs = StoredRegisters(StorePath());
    theirs.reg[6] = 777;
    theirs.memoryValue += 8;
    ASSERT_TRUE(CommitRegistersElsewhere(StorePath(), theirs));

    Keys({code::kDigit1, code::kMemoryAdd});
    EXPECT_EQ(g_regs.reg[6], 777.0);
    EXPECT_EQ(g_regs.memoryValue, 14.0);
    const RegisterFile stored = StoredRegisters(StorePath());
    EXPECT_EQ(stored.reg[6], 777.0);
    EXPECT_EQ(stored.memoryValue, 14.0);
    // The save at the end of a run does not write the older state back either.
    ASSERT_TRUE(CommitRegistersElsewhere(StorePath(), [&] {
        RegisterFile later = stored;
        later.reg[7] = 5;
        return later;
    }()));
    EXPECT_TRUE(calculator_.Save().ok);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[7], 5.0);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[6], 777.0);
}

TEST_F(StoreSession, AnIdleFrontEndCatchesUpOnlyWithOtherWriters) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit4, code::kStore, 0, 3});
    EXPECT_FALSE(calculator_.CatchUp()) << "its own commits are nothing new";
    ASSERT_TRUE(CanUndo());

    RegisterFile theirs = StoredRegisters(StorePath());
    theirs.reg[3] = 9;
    ASSERT_TRUE(CommitRegistersElsewhere(StorePath(), theirs));
    const int repaintsBefore = host_.repaints;
    EXPECT_TRUE(calculator_.CatchUp());
    EXPECT_EQ(g_regs.reg[3], 9.0);
    EXPECT_GT(host_.repaints, repaintsBefore);
    EXPECT_FALSE(CanUndo()) << "undo steps of a state no longer shown";
    EXPECT_FALSE(calculator_.CatchUp());
}

TEST_F(StoreSession, AWholeRunHoldsTheStoreFromItsLoadToItsSave) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(SaveCalculator().ok);
    ASSERT_TRUE(Open(StoreHold::WholeRun));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) & 0xFF, SQLITE_BUSY);
    Keys({code::kDigit3, code::kStore, 0, 2});
    EXPECT_EQ(StoredRegisters(StorePath()).reg[2], 0.0) << "nothing is seen before the save";
    EXPECT_TRUE(SaveCalculator().ok);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[2], 3.0);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST_F(StoreSession, AWholeRunGivesUpOnAStoreKeptBusy) {
    ASSERT_TRUE(Open());
    CloseCalculator();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const CalculatorStart start = OpenCalculator(StorePath(), Dir() / "registry", StoreHold::WholeRun);
    EXPECT_FALSE(start.store.ok);
    EXPECT_NE(start.store.reason.find("busy"), std::string::npos) << start.store.reason;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// A message box waits for the user without holding the store; what another
// program commits meanwhile is read before the command goes on.
TEST_F(StoreSession, AMessageBoxLetsGoOfTheStore) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit2});
    bool written = false;
    host_.whileShown = [&] {
        RegisterFile theirs = StoredRegisters(StorePath());
        theirs.reg[9] = 3;
        written = CommitRegistersElsewhere(StorePath(), theirs);
    };
    calculator_.KeypadKey(kNoFunction);
    EXPECT_TRUE(written) << "the store was held while the message was open";
    EXPECT_EQ(g_regs.reg[9], 3.0);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[9], 3.0);
}

// An open form lets go of the store, as a message box does: another program
// can write meanwhile, the form's keys are commands of their own (committed
// as they are typed, on the other program's state), and the opening command
// goes on from there.
TEST_F(StoreSession, AnOpenFormLetsGoOfTheStoreAndItsKeysAreCommands) {
    ASSERT_TRUE(Open());
    int busyWhileOpen = SQLITE_BUSY;
    bool written = false;
    double storedAfterKeys = 0;
    host_.form = [&] {
        sqlite3* other = nullptr;
        sqlite3_open_v2(StorePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
        busyWhileOpen = sqlite3_exec(other, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) & 0xFF;
        sqlite3_close(other);
        RegisterFile theirs = StoredRegisters(StorePath());
        theirs.reg[9] = 3;
        written = CommitRegistersElsewhere(StorePath(), theirs);
        for (FunctionCode code : {code::kDigit6, code::kStore, FunctionCode{0}, FunctionCode{4}})
            calculator_.FormKey(code);
        storedAfterKeys = StoredRegisters(StorePath()).reg[4];
    };
    calculator_.OpenForm(form::kStack);
    EXPECT_EQ(busyWhileOpen, SQLITE_OK) << "the store was held while the form was open";
    EXPECT_TRUE(written);
    EXPECT_EQ(storedAfterKeys, 6.0) << "a key in the form was not committed by itself";
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(g_regs.reg[9], 3.0);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[9], 3.0) << "the other program's write was lost";
    EXPECT_EQ(StoredRegisters(StorePath()).reg[4], 6.0);
    EXPECT_EQ(g_calc.lastForm, form::kStack);
}

// A form's confirmation is one command: what another program committed while
// the form was open is read first, and the change is made on it.
TEST_F(StoreSession, AConfirmedChangeIsMadeOnAnotherProgramsNewerState) {
    ASSERT_TRUE(Open());
    host_.form = [&] {
        RegisterFile theirs = StoredRegisters(StorePath());
        theirs.reg[9] = 3;
        ASSERT_TRUE(CommitRegistersElsewhere(StorePath(), theirs));
        calculator_.RunCommand([] {
            g_regs.reg[5] = g_regs.reg[9] + 1;
            g_regDirty = true;
        });
    };
    calculator_.OpenForm(form::kStack);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[9], 3.0);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[5], 4.0);
}

TEST_F(StoreSession, AFailedSaveIsSaidOnceAndTriedAgainAtTheNextKey) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit1});
    {
        const testing::FileSizeLimit full(std::filesystem::file_size(StorePath().string() + "-wal"));
        Keys({code::kDigit2, code::kStore, 0, 8});
        Keys({code::kDigit3});
        EXPECT_EQ(host_.messages, std::vector<std::string>{"State Not Saved"});
        EXPECT_FALSE(calculator_.Save().ok);
        EXPECT_EQ(host_.messages.size(), 1u);
        EXPECT_EQ(StoredRegisters(StorePath()).reg[8], 0.0);
    }
    Keys({code::kDigit4});
    EXPECT_EQ(host_.messages.size(), 1u) << "the store took the state again";
    EXPECT_EQ(StoredRegisters(StorePath()).reg[8], 12.0) << "what could not be saved before is saved now";
    {
        const testing::FileSizeLimit full(std::filesystem::file_size(StorePath().string() + "-wal"));
        Keys({code::kDigit5});
    }
    EXPECT_EQ(host_.messages.size(), 2u) << "a new failure after a good save is said again";
}

TEST_F(StoreSession, AStoreThatCouldNotBeOpenedIsTriedAgainAndThenRead) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit7, code::kStore, 0, 1});
    CloseCalculator();
    const std::filesystem::path aside = Dir() / "aside.db";
    std::filesystem::rename(StorePath(), aside);
    std::filesystem::create_directory(StorePath());

    const CalculatorStart start = OpenCalculator(StorePath(), Dir() / "registry", StoreHold::PerCommand);
    EXPECT_FALSE(start.store.ok);
    EXPECT_EQ(g_regs.reg[1], 0.0);
    Keys({code::kDigit2});
    Keys({code::kDigit3});
    EXPECT_EQ(host_.messages, std::vector<std::string>{"State Not Saved"});

    std::filesystem::remove(StorePath());
    std::filesystem::rename(aside, StorePath());
    Keys({code::kDigit9});
    EXPECT_EQ(g_regs.reg[1], 7.0) << "the store's state is the truth once it can be read";
    EXPECT_EQ(host_.messages.size(), 1u);
}

// A key pressed while another program holds the store is not run on the
// state on the screen (which that program's commit is about to replace) and
// not made to wait for it: it waits in order with the keys after it, and they
// run on the program's state once it lets go, each committed.
TEST_F(StoreSession, KeysOnABusyStoreWaitAndRunOnTheNewestStateInOrder) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit1, code::kMemoryAdd});
    HoldingProgram program(StorePath());
    ASSERT_TRUE(program.Holds());

    Keys({code::kMemoryAdd, code::kDigit2});
    calculator_.UndoCommand();
    Keys({code::kDigit3, code::kStore, 0, 6});
    EXPECT_EQ(calculator_.PendingKeys(), 7u);
    EXPECT_EQ(g_regs.memoryValue, 1.0) << "a waiting key ran on the state about to be replaced";
    EXPECT_EQ(host_.storeWait, 7u) << "the user was not told";
    EXPECT_EQ(calculator_.ApplyPendingKeys(), 0);
    EXPECT_FALSE(calculator_.CatchUp());

    RegisterFile theirs = StoredRegisters(StorePath());
    theirs.memoryValue = 5;
    theirs.reg[7] = 9;
    ASSERT_TRUE(program.WriteRegisters(theirs));
    ASSERT_TRUE(program.End());
    EXPECT_EQ(calculator_.ApplyPendingKeys(), 7);

    // X was 1 on the screen and is 1 in the program's state too: M+ makes
    // its 5 into 6; the 2 is undone, so 3 is stored (23 had the undo run first).
    const RegisterFile stored = StoredRegisters(StorePath());
    for (const RegisterFile* regs : {static_cast<const RegisterFile*>(&g_regs), &stored}) {
        EXPECT_EQ(regs->memoryValue, 6.0);
        EXPECT_EQ(regs->reg[7], 9.0) << "the other program's write was lost";
        EXPECT_EQ(regs->reg[6], 3.0) << "the undo did not follow the key before it";
    }
    EXPECT_EQ(calculator_.PendingKeys(), 0u);
    EXPECT_EQ(host_.storeWait, 0u);
    EXPECT_TRUE(host_.messages.empty()) << host_.messages.front();
}

// At the end of a run, waiting keys are given the store's timeout; those that
// still cannot run are counted for the user, not dropped in silence.
TEST_F(StoreSession, KeysStillWaitingAtTheEndAreCounted) {
    ASSERT_TRUE(Open());
    HoldingProgram program(StorePath());
    ASSERT_TRUE(program.Holds());
    Keys({code::kDigit4, code::kMemoryAdd});
    EXPECT_EQ(calculator_.FinishPendingKeys(), 2u);
    ASSERT_TRUE(program.End());
    EXPECT_EQ(calculator_.FinishPendingKeys(), 0u);
    EXPECT_EQ(StoredRegisters(StorePath()).memoryValue, 4.0);
}

// A form's confirmation reads the form: it cannot wait for later, so on a
// store held past the timeout it is refused and said, not made and lost.
TEST_F(StoreSession, AConfirmedChangeOnAStoreKeptBusyIsRefusedAndSaid) {
    ASSERT_TRUE(Open());
    HoldingProgram program(StorePath());
    ASSERT_TRUE(program.Holds());
    calculator_.RunCommand([] {
        g_regs.reg[5] = 8;
        g_regDirty = true;
    });
    EXPECT_EQ(g_regs.reg[5], 0.0);
    EXPECT_EQ(host_.messages, std::vector<std::string>{"Store Busy"});
}

void RemoveStoreFiles(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

// The store's file deleted under the open store: the commits would go to a
// file nobody can open. The idle check finds it and writes the whole state
// to a new file at the path, says so once, and the keys go on there.
TEST_F(StoreSession, AStoreDeletedWhileOpenGetsTheWholeStateInANewFile) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit4, code::kStore, 0, 3, code::kDigit2, code::kMemoryAdd});
    RemoveStoreFiles(StorePath());

    EXPECT_FALSE(calculator_.CatchUp());
    ASSERT_TRUE(std::filesystem::exists(StorePath()));
    EXPECT_EQ(host_.messages, std::vector<std::string>{"State Kept in a New Store"});
    RegisterFile stored = StoredRegisters(StorePath());
    EXPECT_EQ(stored.reg[3], 4.0);
    EXPECT_EQ(stored.memoryValue, 2.0);
    EXPECT_FALSE(RawRows(StorePath(), "TallixConfig").empty()) << "the configuration was not written";

    Keys({code::kStore, 0, 4});
    EXPECT_FALSE(calculator_.CatchUp());
    EXPECT_EQ(StoredRegisters(StorePath()).reg[4], 2.0);
    EXPECT_EQ(host_.messages.size(), 1u) << "said more than once";
}

// Found by a key as well, before its commit would be lost.
TEST_F(StoreSession, AKeyAfterTheStoreWasDeletedIsInTheNewFile) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit7, code::kStore, 0, 1});
    RemoveStoreFiles(StorePath());
    Keys({code::kDigit8, code::kStore, 0, 2});
    const RegisterFile stored = StoredRegisters(StorePath());
    EXPECT_EQ(stored.reg[1], 7.0);
    EXPECT_EQ(stored.reg[2], 8.0);
    EXPECT_EQ(host_.messages, std::vector<std::string>{"State Kept in a New Store"});
}

// Deleted, and something else in the way of a new file: the work stays on the
// screen (said once), and the new store gets all of it once it can be made.
TEST_F(StoreSession, AStoreThatCannotBeMadeAgainAtOnceGetsTheWorkLater) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit7, code::kStore, 0, 1});
    RemoveStoreFiles(StorePath());
    std::filesystem::create_directory(StorePath());
    Keys({code::kDigit8, code::kStore, 0, 2});
    EXPECT_FALSE(calculator_.CatchUp());
    ASSERT_EQ(host_.messages, std::vector<std::string>{"State Not Saved"});

    std::filesystem::remove(StorePath());
    Keys({code::kDigit9});
    const RegisterFile stored = StoredRegisters(StorePath());
    EXPECT_EQ(stored.reg[1], 7.0);
    EXPECT_EQ(stored.reg[2], 8.0) << "what was typed meanwhile was lost";
    EXPECT_EQ(host_.messages, (std::vector<std::string>{"State Not Saved", "State Kept in a New Store"}));
}

}  // namespace
}  // namespace tallix
