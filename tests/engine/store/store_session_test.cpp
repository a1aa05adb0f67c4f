// The store as the truth behind the front door: each command reads what
// another program committed before it runs and commits what it did; an idle
// front end catches up; a failed save is said once; a whole run holds the
// store from its load to its save.

#include <cstring>
#include <functional>
#include <optional>

#include "frontend/calculator.h"
#include "../../file_size_limit.h"
#include "store_fixture.h"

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
        // The size is checked before the copy, because a shorter row would be read past its end.
        if (HeaderId(row.header) != record_id::kRegisters || row.data.size() != sizeof(RegisterFile)) continue;
        std::memcpy(&regs, row.data.data(), sizeof regs);
        return regs;
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the zeroed registers are returned.
    ADD_FAILURE() << "no register record in " << file;
    return regs;
}

// Another program commits a register record of its own.
bool CommitRegistersElsewhere(const std::filesystem::path& file, const RegisterFile& regs) {
    std::optional<int64_t> oid;
    for (const testing::RawRow& row : RawRows(file, "TallixState")) {
        if (HeaderId(row.header) == record_id::kRegisters) oid = row.oid;
    }
    // An UPDATE that matches no row still ends with SQLITE_DONE, so a missing register row has to
    // be caught here to count as a failure.
    if (!oid) return false;
    sqlite3* db = nullptr;
    sqlite3_stmt* update = nullptr;
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, "UPDATE \"TallixState\" SET data = ?2 WHERE oid = ?1", -1, &update, nullptr) ==
                  SQLITE_OK;
    if (ok) {
        // A lock held by the calculator is waited for up to two seconds. After that the step fails
        // and the function returns false, which is how the tests below notice a store that was not
        // let go.
        sqlite3_busy_timeout(db, 2000);
        sqlite3_bind_int64(update, 1, *oid);
        sqlite3_bind_blob(update, 2, &regs, sizeof regs, SQLITE_TRANSIENT);
        ok = sqlite3_step(update) == SQLITE_DONE;
    }
    // Both calls accept null, so they also serve the paths where opening or preparing failed. The
    // statement goes first, since a connection with a live statement refuses to close.
    sqlite3_finalize(update);
    sqlite3_close(db);
    return ok;
}

// Plays the front end: it keeps message titles, counts repaints, and runs the form and whileShown
// hooks inside the host call, while the calculator is in the middle of a command. A test can so
// act as another program at exactly that moment.
class RecordingHost : public FrameHost {
public:
    void ShowMessage(const FrameMessage& message) override {
        messages.emplace_back(message.title);
        if (whileShown) whileShown();
    }
    // Every question is answered with yes, so no command stops at a confirmation.
    bool Confirm(std::string_view, std::string_view) override { return true; }
    void Beep() override {}
    void RepaintDisplay(bool) override { ++repaints; }
    void RefreshKeypad(bool, bool, int) override {}
    void ShowPage(int) override {}
    void ShowView(int) override {}
    bool OpenForm(int) override {
        if (form) form();
        // Without a hook the calculator is told that no form was opened.
        return static_cast<bool>(form);
    }
    std::string ClipboardText() override { return {}; }
    bool ClipboardHasText() override { return false; }
    void SetClipboardText(const std::string&) override {}

    std::vector<std::string> messages;
    int repaints = 0;
    std::function<void()> form;        // what an opened form does; no form when empty
    std::function<void()> whileShown;  // what happens while a message box is open
};

class StoreSession : public StoreTest {
protected:
    void TearDown() override {
        // The calculator is closed before the base fixture cleans up, so that the store is no
        // longer in use by then.
        CloseCalculator();
        StoreTest::TearDown();
    }

    // Also called a second time within a test, to reopen the same file with another hold.
    bool Open(StoreHold hold = StoreHold::PerCommand) {
        return OpenCalculator(StorePath(), Dir() / "registry", hold).store.ok;
    }

    void Keys(std::initializer_list<FunctionCode> codes) {
        for (FunctionCode code : codes) calculator.ExecuteKey(code);
    }

    // The host is declared before the calculator, which is constructed with it; members are
    // destroyed in reverse order, so the host outlives its user.
    RecordingHost host;
    Calculator calculator{host};
};

TEST_F(StoreSession, EveryKeyIsCommittedAsItRuns) {
    ASSERT_TRUE(Open());
    // The keys type 12 and store it in register 06. The check below reads through a connection of
    // its own and so sees committed data only.
    Keys({code::kDigit1, code::kDigit2, code::kStore, 0, 6});
    EXPECT_EQ(StoredRegisters(StorePath()).reg[6], 12.0);
}

TEST_F(StoreSession, AKeyRunsOnWhatAnotherProgramCommittedAndKeepsIt) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit5, code::kMemoryAdd});
    RegisterFile theirs = StoredRegisters(StorePath());
    theirs.reg[6] = 777;
    // Memory holds 5 at this point, so the other program's commit makes it 13. The next key adds 1
    // and must reach 14; working from the remembered 5 would give 6 and write register 6 back
    // without its 777.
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
    EXPECT_TRUE(calculator.Save().ok);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[7], 5.0);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[6], 777.0);
}

TEST_F(StoreSession, AnIdleFrontEndCatchesUpOnlyWithOtherWriters) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit4, code::kStore, 0, 3});
    EXPECT_FALSE(calculator.CatchUp()) << "its own commits are nothing new";
    // Makes sure there is something to undo, so that the missing undo step further down is the
    // work of the catch-up.
    ASSERT_TRUE(CanUndo());

    RegisterFile theirs = StoredRegisters(StorePath());
    theirs.reg[3] = 9;
    ASSERT_TRUE(CommitRegistersElsewhere(StorePath(), theirs));
    const int repaintsBefore = host.repaints;
    EXPECT_TRUE(calculator.CatchUp());
    EXPECT_EQ(g_regs.reg[3], 9.0);
    EXPECT_GT(host.repaints, repaintsBefore);
    EXPECT_FALSE(CanUndo()) << "undo steps of a state no longer shown";
    // A second call finds nothing newer, which shows that the first one took note of the change it
    // had read.
    EXPECT_FALSE(calculator.CatchUp());
}

TEST_F(StoreSession, AWholeRunHoldsTheStoreFromItsLoadToItsSave) {
    ASSERT_TRUE(Open());
    // Puts a register record into the file, so that the read made below, before the whole run has
    // saved, finds one with register 2 at 0.
    ASSERT_TRUE(SaveCalculator().ok);
    ASSERT_TRUE(Open(StoreHold::WholeRun));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // BEGIN IMMEDIATE asks for the write lock at once, and this connection has no busy timeout, so
    // a held store answers straight away. The mask reduces an extended result code to its primary
    // one.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) & 0xFF, SQLITE_BUSY);
    Keys({code::kDigit3, code::kStore, 0, 2});
    EXPECT_EQ(StoredRegisters(StorePath()).reg[2], 0.0) << "nothing is seen before the save";
    EXPECT_TRUE(SaveCalculator().ok);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[2], 3.0);
    // The same request goes through after the save, so the hold ended there. The COMMIT gives the
    // lock back.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST_F(StoreSession, AWholeRunGivesUpOnAStoreKeptBusy) {
    ASSERT_TRUE(Open());
    // The first opening leaves a store file behind, which the plain connection needs because it
    // opens without the flag that creates one.
    CloseCalculator();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock is held by this same thread and cannot go away during the call, so opening has to
    // give up by itself and name the reason.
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
    // Runs inside ShowMessage. If the command still held the store, the commit would time out and
    // written would stay false.
    host.whileShown = [&] {
        RegisterFile theirs = StoredRegisters(StorePath());
        theirs.reg[9] = 3;
        written = CommitRegistersElsewhere(StorePath(), theirs);
    };
    // The hook runs only when a message is shown, so a true flag below also proves that this key
    // brought one up.
    calculator.KeypadKey(kNone);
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
    // Starts as busy, so that the check after the form fails if the hook never runs.
    int busyWhileOpen = SQLITE_BUSY;
    bool written = false;
    double storedAfterKeys = 0;
    host.form = [&] {
        sqlite3* other = nullptr;
        sqlite3_open_v2(StorePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
        busyWhileOpen = sqlite3_exec(other, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) & 0xFF;
        sqlite3_close(other);
        RegisterFile theirs = StoredRegisters(StorePath());
        theirs.reg[9] = 3;
        written = CommitRegistersElsewhere(StorePath(), theirs);
        // The keys 6, store, 0, 4 arrive while OpenForm has not yet returned, so these commands
        // run nested in the one that opened the form.
        for (FunctionCode code : {code::kDigit6, code::kStore, FunctionCode{0}, FunctionCode{4}}) calculator.FormKey(code);
        // Read before the opening command ends, so a 6 found here can only come from the form's
        // keys having committed by themselves.
        storedAfterKeys = StoredRegisters(StorePath()).reg[4];
    };
    calculator.OpenForm(form::kStack);
    EXPECT_EQ(busyWhileOpen, SQLITE_OK) << "the store was held while the form was open";
    EXPECT_TRUE(written);
    EXPECT_EQ(storedAfterKeys, 6.0) << "a key in the form was not committed by itself";
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g_regs.reg[9], 3.0);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[9], 3.0) << "the other program's write was lost";
    EXPECT_EQ(StoredRegisters(StorePath()).reg[4], 6.0);
    EXPECT_EQ(g_calc.lastForm, form::kStack);
}

// A form's confirmation is one command: what another program committed while
// the form was open is read first, and the change is made on it.
TEST_F(StoreSession, AConfirmedChangeIsMadeOnAnotherProgramsNewerState) {
    ASSERT_TRUE(Open());
    host.form = [&] {
        RegisterFile theirs = StoredRegisters(StorePath());
        theirs.reg[9] = 3;
        // A failed assertion leaves just this lambda, not the test; the checks after OpenForm
        // still run.
        ASSERT_TRUE(CommitRegistersElsewhere(StorePath(), theirs));
        calculator.RunCommand([] {
            // With the other program's 3 in register 9 this gives 4, while an old 0 would give 1.
            // The dirty flag is set by hand because the lambda writes to the registers directly.
            g_regs.reg[5] = g_regs.reg[9] + 1;
            g_regDirty = true;
        });
    };
    calculator.OpenForm(form::kStack);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[9], 3.0);
    EXPECT_EQ(StoredRegisters(StorePath()).reg[5], 4.0);
}

TEST_F(StoreSession, AFailedSaveIsSaidOnceAndTriedAgainAtTheNextKey) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit1});
    {
        // The limit equals the present size of the write-ahead log, so a commit that has to
        // lengthen the log fails. It lasts until the object is destroyed at the end of the block.
        const testing::FileSizeLimit full(std::filesystem::file_size(StorePath().string() + "-wal"));
        // The 1 was typed before the limit and the 2 under it, so the value going into register 8
        // is 12, at first in memory only.
        Keys({code::kDigit2, code::kStore, 0, 8});
        Keys({code::kDigit3});
        EXPECT_EQ(host.messages, std::vector<std::string>{"State Not Saved"});
        EXPECT_FALSE(calculator.Save().ok);
        // An explicit Save reports its failure through the result and adds no second message.
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(StoredRegisters(StorePath()).reg[8], 0.0);
    }
    Keys({code::kDigit4});
    EXPECT_EQ(host.messages.size(), 1u) << "the store took the state again";
    EXPECT_EQ(StoredRegisters(StorePath()).reg[8], 12.0) << "what could not be saved before is saved now";
    {
        // The log may have grown with the good save, so the new limit is taken from its size as it
        // is now.
        const testing::FileSizeLimit full(std::filesystem::file_size(StorePath().string() + "-wal"));
        Keys({code::kDigit5});
    }
    EXPECT_EQ(host.messages.size(), 2u) << "a new failure after a good save is said again";
}

TEST_F(StoreSession, AStoreThatCouldNotBeOpenedIsTriedAgainAndThenRead) {
    ASSERT_TRUE(Open());
    Keys({code::kDigit7, code::kStore, 0, 1});
    // The file is moved only after closing, since a write-ahead log left beside it would not move
    // with it.
    CloseCalculator();
    const std::filesystem::path aside = Dir() / "aside.db";
    std::filesystem::rename(StorePath(), aside);
    // A directory in the store's place makes opening fail while the real file waits under another
    // name.
    std::filesystem::create_directory(StorePath());

    const CalculatorStart start = OpenCalculator(StorePath(), Dir() / "registry", StoreHold::PerCommand);
    EXPECT_FALSE(start.store.ok);
    EXPECT_EQ(g_regs.reg[1], 0.0);
    Keys({code::kDigit2});
    Keys({code::kDigit3});
    EXPECT_EQ(host.messages, std::vector<std::string>{"State Not Saved"});

    // Removes an empty directory only, so this step also needs the calculator to have put nothing
    // into it.
    std::filesystem::remove(StorePath());
    std::filesystem::rename(aside, StorePath());
    // This key tries the store again. What was typed meanwhile does not win over the file:
    // register 1 goes from 0 to the 7 kept there.
    Keys({code::kDigit9});
    EXPECT_EQ(g_regs.reg[1], 7.0) << "the store's state is the truth once it can be read";
    EXPECT_EQ(host.messages.size(), 1u);
}

}  // namespace
}  // namespace tallix
