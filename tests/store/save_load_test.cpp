// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <functional>

#include "functions/unit_tags.h"
#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::BytesOf;
using testing::RawExecute;
using testing::RawRows;
using testing::StoreTest;

// Takes the global records through the store and back: SaveState writes them, OpenAndLoad fills
// them again, and RawRows shows the rows in between. The changed flags link the two: a save writes
// the flagged records and clears their flags, and a load sets the flag of a record it had to
// replace or repair. Code that changes a flagged record directly must therefore set the flag as
// well.
class SaveLoad : public StoreTest {
protected:
    // SQLite keeps its write-ahead log and shared memory in files beside the store. They have to
    // go with it, or the next case would find the log of a store that no longer exists. Removing a
    // file that is not there is no error.
    void StartOver() {
        CloseStore();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(StorePath().string() + suffix);
    }
};

// A state far from the defaults in every record, reserved fields included,
// and sound in every value, so that loading has nothing to repair.
void FillEveryRecord() {
    g_config = {7, 3, 0x45C3, 0x0B, 0x388B, 0x5000, 0x3};
    // Each register gets its own value, with fractions and negative numbers among them: -7, -5.75,
    // -4.5 and so on.
    for (int i = 0; i < kRegisterCount; ++i) g_regs.reg[i] = i * 1.25 - 7;
    for (int i = 0; i < kUserRegisters; ++i) {
        g_regs.regTag[i] = static_cast<uint16_t>(1900 + i % 50);
        g_regs.cfCount[i] = i % 5;
    }
    g_regs.cfLast = 42;
    g_regs.memoryValue = 3.5;
    g_regs.memoryTag = unit_tag::kMeters;
    g_regs.reserved0 = 0xDEADBEEF;
    g_regs.reserved1 = 0x1234;

    SetKeyboardPage(2);
    SetEntryFlag(entry_flag::kEntering | entry_flag::kExponentEntry | entry_flag::kLiftEnabled, true);
    // The digit counts below fit this text: 1, 2 and 5 before the e, 3 after it.
    std::strcpy(g_calc.entryText.data(), "12.5e-3");
    g_calc.mantissaDigits = 3;
    g_calc.exponentDigits = 1;
    g_calc.viewFlags = 0x21;
    g_calc.modeFlags = mode_flag::kRpn | mode_flag::kBeginMode | 0x4000 | (3 << 1);
    for (int i = 0; i < kStackLevels; ++i) {
        g_calc.stackValue[i] = 1.0 / (i + 3);
        g_calc.stackTag[i] = static_cast<uint16_t>(1800 + i);
        g_calc.stackIndex[i] = static_cast<uint16_t>(i);
    }
    // The counts agree with the contents: three operators are set, and the one open parenthesis
    // among them gives the depth of 1.
    g_calc.opCount = 3;
    g_calc.opStack[0] = code::kAdd;
    g_calc.opStack[1] = code::kOpenParen;
    g_calc.opStack[2] = code::kMultiply;
    g_calc.parenDepth = 1;
    g_calc.pendingPrefix = code::kStoreTwo;
    g_calc.pendingRegOp = code::kAdd;
    g_calc.pendingRegDigit = 4;
    g_calc.lastOp = code::kMultiply;
    g_calc.lastX = 2.5;
    g_calc.amortInterest = 10.25;
    g_calc.amortStart = 3;
    g_calc.amortEnd = 7;
    g_calc.amortStep = 2;
    g_calc.randomSeed = 987654321;
    g_calc.macroPos = 2;
    g_calc.macroResumeKey = code::kSimp;
    g_calc.lastConstant = 5;
    g_calc.lastForm = 3;
    g_calc.lastKey = code::kClear;
    g_calc.lastRepeatKey = code::kClear;
    g_calc.reserved2 = -77;
    g_calc.reserved8 = 0xCAFE;

    g_macro.macroVersion = kMacroVersion;
    g_macro.macroLength = 5;
    const FunctionCode keys[] = {code::kRpn, code::kBeg, code::kPause, code::kRad, code::kStop};
    for (int i = 0; i < 5; ++i) g_macro.macroKeys[i] = keys[i];
    for (int i = 0; i < kUserKeyCount; ++i) g_userKeys.keys[i] = i % 3 == 0 ? kNoFunction : 100 + i;
    // The fields above were assigned directly, so nothing else has marked these records as
    // changed. The engine record has no flag in this list.
    g_configDirty = g_regDirty = g_macroDirty = g_userKeysDirty = true;
}

TEST_F(SaveLoad, FirstStartCreatesTheStoreWithTheDefaults) {
    ResetAllRecords();
    const CalcState calc = g_calc;
    const RegisterFile regs = g_regs;
    const ConfigRecord config = g_config;
    const UserKeysRecord userKeys = g_userKeys;
    // Spoils the records after the defaults were copied, so the load has to put the defaults back
    // and cannot pass by leaving memory alone.
    g_calc.stackValue[0] = 5;
    g_regs.reg[0] = 5;
    g_config.config0 = 5;
    g_userKeys.keys[0] = 5;
    g_macro.macroLength = 5;

    EXPECT_FALSE(OpenAndLoad()) << "no earlier preferences";
    EXPECT_TRUE(std::filesystem::is_regular_file(StorePath()));
    EXPECT_EQ(std::memcmp(&g_calc, &calc, sizeof calc), 0);
    EXPECT_EQ(std::memcmp(&g_regs, &regs, sizeof regs), 0);
    EXPECT_EQ(std::memcmp(&g_config, &config, sizeof config), 0);
    EXPECT_EQ(std::memcmp(&g_userKeys, &userKeys, sizeof userKeys), 0);
    EXPECT_EQ(g_macro.macroLength, 0);
    // The records equal the defaults, but no row holds them yet; without the flags the first save
    // would leave them out.
    EXPECT_TRUE(g_configDirty && g_regDirty && g_macroDirty && g_userKeysDirty) << "all written at the first save";

    ASSERT_TRUE(SaveState());
    const auto configRows = RawRows(StorePath(), "TallixConfig");
    const auto state = RawRows(StorePath(), "TallixState");
    ASSERT_EQ(configRows.size(), 1u);
    ASSERT_EQ(state.size(), 5u);
    testing::Bytes header(80, 0);
    header[0] = 80;
    header[2] = 1;
    header[8] = 1;
    EXPECT_EQ(configRows[0].header, header) << "size 80, 1, 0, reserved, id 1, type 0, empty name";
    EXPECT_EQ(configRows[0].data, BytesOf(g_config));
    std::vector<uint32_t> ids;
    ids.reserve(state.size());
    // Byte 8 is the lowest byte of the id, which is enough for ids this small.
    for (const auto& row : state) ids.push_back(row.header[8]);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3, 4, 5, 6})) << "6: the wide statistics sums, with the registers";
}

TEST_F(SaveLoad, EveryRecordComesBackByteForByte) {
    ASSERT_TRUE(OpenStore(StorePath()));
    FillEveryRecord();
    // Copies taken before the save, so a save that altered the records would be noticed too.
    const CalcState calc = g_calc;
    const RegisterFile regs = g_regs;
    const ConfigRecord config = g_config;
    const MacroRecord macro = g_macro;
    const UserKeysRecord userKeys = g_userKeys;
    ASSERT_TRUE(SaveState());
    EXPECT_FALSE(g_configDirty || g_regDirty || g_macroDirty || g_userKeysDirty);
    CloseStore();

    EXPECT_TRUE(OpenAndLoad());
    EXPECT_EQ(std::memcmp(&g_calc, &calc, sizeof calc), 0);
    EXPECT_EQ(std::memcmp(&g_regs, &regs, sizeof regs), 0);
    EXPECT_EQ(std::memcmp(&g_config, &config, sizeof config), 0);
    EXPECT_EQ(std::memcmp(&g_macro, &macro, sizeof macro), 0);
    EXPECT_EQ(std::memcmp(&g_userKeys, &userKeys, sizeof userKeys), 0);
    EXPECT_FALSE(g_configDirty || g_regDirty || g_macroDirty || g_userKeysDirty) << "nothing needed repair";
}

TEST_F(SaveLoad, AnRpnDepthOf24LoadsAs20AndIsWrittenBack) {
    ConfigRecord deep = {7, 0, 0x290, 0x2, 0, 0, 0};
    // The field covers bits 2 to 6: a depth of 24 turns 0x290 into 0x2E0, and the 20 it is lowered
    // to would be 0x2D0.
    config1_field::kRpnStackSize.Set(deep.config1, 24);
    PutRecord(deep, record_id::kConfig);
    EXPECT_TRUE(OpenAndLoad());
    EXPECT_EQ(RpnStackSize(), 20);
    // The repair happens in memory first; the flag is what carries it into the store at the next
    // save.
    EXPECT_TRUE(g_configDirty);
    ASSERT_TRUE(SaveState());
    ConfigRecord stored;
    const auto rows = RawRows(StorePath(), "TallixConfig");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].data.size(), sizeof stored);
    std::memcpy(&stored, rows[0].data.data(), sizeof stored);
    EXPECT_EQ(config1_field::kRpnStackSize.Get(stored.config1), 20u);
}

TEST_F(SaveLoad, ASaveAfterChangingOnlyTheStackWritesTheEngineRecordOnly) {
    ASSERT_FALSE(OpenAndLoad());
    ASSERT_TRUE(SaveState());
    // Mark every stored block; a block written again loses its mark.
    for (const char* table : {"TallixConfig", "TallixState"}) {
        // x'4D41524B' is the text MARK. It replaces the data and leaves the headers, so the rows
        // can still be told apart by id.
        ASSERT_TRUE(RawExecute(StorePath(), std::string("UPDATE ") + table + " SET data = x'4D41524B'"));
    }
    SetX(99);
    ASSERT_TRUE(SaveState());
    int marked = 0;
    for (const char* table : {"TallixConfig", "TallixState"}) {
        for (const auto& row : RawRows(StorePath(), table)) {
            if (row.header[8] == record_id::kState) {
                EXPECT_EQ(row.data, BytesOf(g_calc));
            } else {
                EXPECT_EQ(row.data, (testing::Bytes{'M', 'A', 'R', 'K'})) << "record " << int{row.header[8]};
                ++marked;
            }
        }
    }
    // The configuration and four of the five rows in TallixState; the fifth is the engine record.
    EXPECT_EQ(marked, 5);
}

// Bytes planted under a record's id, and a check of the global records once they were loaded.
struct BlockCase {
    const char* name;
    RecordId id;
    testing::Bytes stored;
    std::function<void()> check;
};

TEST_F(SaveLoad, BlocksOfAnotherSizeOrVersionAreReplacedByDefaults) {
    MacroRecord macro{kMacroVersion, 4, {code::kRpn, code::kBeg, code::kRad, code::kStop}};
    // regs and regsOk hold the same 9 and differ only in the version. The first is refused for its
    // version alone, the second only when its size is wrong; calc and calcOk are paired in the
    // same way.
    RegisterFile regs = g_regs;
    regs.regVersion = 6;
    regs.reg[5] = 9;
    RegisterFile regsOk = g_regs;
    regsOk.reg[5] = 9;
    CalcState calc = g_calc;
    calc.version = 6;
    calc.stackValue[0] = 5;
    CalcState calcOk = g_calc;
    calcOk.stackValue[0] = 5;
    // Also lengthens: resize adds zeros when the size asked for is larger than the block.
    const auto cut = [](testing::Bytes bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };

    // A block that is too short or of another version is dropped whole; one that is too long is
    // used up to the record's own size. For the configuration that size is 14 bytes, so 13 give
    // the defaults and 16 are cut. The stored 0x91, 0x02 reads as 0x291, one bit away from the
    // default 0x290, which tells the two outcomes apart.
    const BlockCase cases[] = {
        {"a macro of 200 bytes is no macro", record_id::kMacro, cut(BytesOf(macro), 200),
         [] {
             EXPECT_EQ(g_macro.macroLength, 0);
             EXPECT_TRUE(g_macroDirty);
         }},
        {"a longer macro is cut to its block", record_id::kMacro, cut(BytesOf(macro), 300),
         [] {
             EXPECT_EQ(g_macro.macroLength, 4);
             EXPECT_FALSE(g_macroDirty);
         }},
        {"registers of version 6 get the defaults", record_id::kRegisters, BytesOf(regs),
         [] {
             EXPECT_EQ(g_regs.reg[5], 0.0);
             EXPECT_EQ(g_regs.reg[reg::kPYR], 12.0);
             EXPECT_EQ(g_regs.regVersion, 7);
         }},
        {"user keys of 95 bytes are unassigned", record_id::kUserKeys, testing::Bytes(95, 7),
         [] {
             EXPECT_EQ(g_userKeys.keys[0], kNoFunction);
             EXPECT_EQ(g_userKeys.keys[23], kNoFunction);
             EXPECT_TRUE(g_userKeysDirty);
         }},
        {"an engine record of version 6 is reset", record_id::kState, BytesOf(calc), [] { EXPECT_EQ(X(), 0.0); }},
        {"an engine record of 575 bytes is reset", record_id::kState, cut(BytesOf(calcOk), 575),
         [] { EXPECT_EQ(X(), 0.0); }},
        {"a configuration of version 6 gets the defaults", record_id::kConfig,
         BytesOf(ConfigRecord{6, 0, 0x3, 0, 0, 0, 0}),
         [] {
             EXPECT_EQ(g_config.config1, 0x290);
             EXPECT_TRUE(g_configDirty);
         }},
        // A short block of the right version would be half stored values,
        // half zeros that no save ever wrote.
        {"a short configuration gets the defaults", record_id::kConfig, testing::Bytes{7, 0, 0, 0, 0x01, 0x00},
         [] {
             EXPECT_EQ(g_config.config1, 0x290) << "not RPN with depth 0 raised to 4";
             EXPECT_TRUE(g_configDirty);
         }},
        {"a configuration one byte short gets the defaults", record_id::kConfig,
         testing::Bytes{7, 0, 0, 0, 0x91, 0x02, 0x02, 0, 0, 0, 0, 0, 0},
         [] {
             EXPECT_EQ(g_config.config1, 0x290);
             EXPECT_TRUE(g_configDirty);
         }},
        {"a longer configuration is cut to its block", record_id::kConfig,
         testing::Bytes{7, 0, 0, 0, 0x91, 0x02, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xEE, 0xEE},
         [] {
             EXPECT_EQ(g_config.config1, 0x291);
             EXPECT_FALSE(g_configDirty);
         }},
        {"registers one byte short get the defaults", record_id::kRegisters, cut(BytesOf(regsOk), 1615),
         [] {
             EXPECT_EQ(g_regs.reg[5], 0.0);
             EXPECT_EQ(g_regs.reg[reg::kPYR], 12.0);
         }},
        {"longer registers are cut to their block", record_id::kRegisters, cut(BytesOf(regsOk), 1700),
         [] { EXPECT_EQ(g_regs.reg[5], 9.0); }},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        ASSERT_TRUE(OpenStore(StorePath()));
        // Written as a bare record, since SaveState would only store blocks of the proper size and
        // version.
        ASSERT_TRUE(WriteRecord(c.stored.data(), c.stored.size(), c.id));
        CloseStore();
        OpenAndLoad();
        c.check();
    }
}

// The store's data version as another connection reads it: it moves with
// every commit that wrote a page, which is what costs a commit its sync.
class OtherConnection {
public:
    // After a failed open the statement stays null and DataVersion() answers -1, which the test
    // checks for before it compares anything.
    explicit OtherConnection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return;
        sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &version_, nullptr);
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    ~OtherConnection() {
        sqlite3_finalize(version_);
        sqlite3_close(db_);
    }
    // The number has meaning only against earlier ones from the same connection, so one object
    // must live through the whole comparison. The connection's own commits would not move it,
    // which is why a second one does the watching.
    int64_t DataVersion() {
        const int64_t version = sqlite3_step(version_) == SQLITE_ROW ? sqlite3_column_int64(version_, 0) : -1;
        sqlite3_reset(version_);
        return version;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* version_ = nullptr;
};

TEST_F(SaveLoad, ASaveAfterWhichNothingChangedWritesNothingAndAChangeIsWrittenAgain) {
    ASSERT_FALSE(OpenAndLoad());
    FillEveryRecord();
    // Tape lines and an expression being typed, whose rows are saved with every key.
    ASSERT_TRUE(Keys({2, code::kAdd, 3, code::kEquals, 4, code::kAdd}));
    ASSERT_TRUE(SaveState());
    const std::filesystem::path log = StorePath().string() + "-wal";
    // Each commit that writes a page adds to the log, so an unchanged length is a second sign that
    // nothing was written.
    const uintmax_t logSize = std::filesystem::file_size(log);
    OtherConnection other(StorePath());
    const int64_t version = other.DataVersion();
    ASSERT_GE(version, 0);
    // Three saves in a row, with keys typed and tape lines present, so state that is saved with
    // every key must also be seen as unchanged.
    for (int save = 0; save < 3; ++save) ASSERT_TRUE(SaveState());
    EXPECT_EQ(other.DataVersion(), version);
    EXPECT_EQ(std::filesystem::file_size(log), logSize);

    // The first two changes set no flag themselves and must be noticed all the same. The register
    // is assigned directly and needs its flag.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"the stack", [] { SetX(99); }},
        {"the expression being typed", [] { Keys({5}); }},
        {"a register",
         [] {
             g_regs.reg[7] = 1.5;
             g_regDirty = true;
         }},
    };
    // Moves along with each change, so every save is compared with the one before it and not with
    // the start.
    int64_t seen = version;
    for (const auto& c : changes) {
        c.change();
        ASSERT_TRUE(SaveState());
        EXPECT_NE(other.DataVersion(), seen) << c.name;
        seen = other.DataVersion();
    }
    const CalcState saved = g_calc;
    const double reg = g_regs.reg[7];
    CloseStore();
    OpenAndLoad();
    EXPECT_EQ(std::memcmp(&g_calc, &saved, sizeof saved), 0);
    EXPECT_EQ(g_regs.reg[7], reg);
}

TEST_F(SaveLoad, AFailedSaveKeepsTheChangedFlagsForTheNextOne) {
    ASSERT_FALSE(OpenAndLoad());
    ASSERT_TRUE(SaveState());
    g_regs.reg[3] = 8;
    g_regDirty = true;
    // A closed store is a simple way to make the save fail.
    CloseStore();
    EXPECT_FALSE(SaveState());
    EXPECT_FALSE(LastStoreError().empty());
    EXPECT_TRUE(g_regDirty);
    // Opens without loading, so the 8 in memory survives and its flag is still set for the save
    // that follows.
    ASSERT_TRUE(OpenStore(StorePath()));
    ASSERT_TRUE(SaveState());
    EXPECT_FALSE(g_regDirty);
    CloseStore();
    // Reads the register back from the file, as a cleared flag alone would not prove that it was
    // stored.
    OpenAndLoad();
    EXPECT_EQ(g_regs.reg[3], 8.0);
}

}  // namespace
}  // namespace tallix
