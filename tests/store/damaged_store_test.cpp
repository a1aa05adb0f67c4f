// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::Bytes;
using testing::HeaderId;
using testing::RawExecute;
using testing::RawRows;
using testing::ReadFileBytes;
using testing::StoreTest;
using testing::WriteFileBytes;

class DamagedStore : public StoreTest {
public:
    std::filesystem::path Kept(const char* suffix = ".damaged") const { return StorePath().string() + suffix; }

    // A store as a normal run leaves it, with a state worth keeping.
    void MakeSavedStore() {
        ASSERT_TRUE(OpenStore(StorePath()));
        LoadState();
        g_regs.reg[1] = 77;
        g_regDirty = true;
        ASSERT_TRUE(SaveState());
        CloseStore();
    }

    // Opens over whatever is in the store's place, checks that the run goes on
    // from the defaults with a working store, and returns standard error.
    std::string OpenOverDamage() {
        ::testing::internal::CaptureStderr();
        const bool opened = OpenStore(StorePath());
        std::string note = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(opened) << LastStoreError();
        ResetAllRecords();
        g_regs.reg[1] = 5;
        EXPECT_FALSE(LoadState());
        EXPECT_EQ(g_regs.reg[1], 0.0) << "the defaults";
        EXPECT_TRUE(SaveState()) << "the fresh store takes a save";
        return note;
    }
};

Bytes Garbage(size_t size) {
    std::mt19937 random(7);
    Bytes bytes(size);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

struct DamageCase {
    const char* name;
    std::function<void(DamagedStore&, const std::filesystem::path&)> damage;
};

TEST_F(DamagedStore, AnUnusableFileIsKeptAndAFreshStoreTakesItsPlace) {
    const DamageCase cases[] = {
        {"garbage", [](DamagedStore&, const std::filesystem::path& file) { WriteFileBytes(file, Garbage(5000)); }},
        {"a truncated database",
         [](DamagedStore& test, const std::filesystem::path& file) {
             test.MakeSavedStore();
             std::filesystem::resize_file(file, 5000);
         }},
        {"a damaged page",
         [](DamagedStore& test, const std::filesystem::path& file) {
             test.MakeSavedStore();
             Bytes bytes = ReadFileBytes(file);
             ASSERT_GT(bytes.size(), 8192u);
             std::fill(bytes.begin() + 4096, bytes.begin() + 4200, uint8_t{0xA5});
             WriteFileBytes(file, bytes);
         }},
        {"another program's database",
         [](DamagedStore&, const std::filesystem::path& file) {
             ASSERT_TRUE(RawExecute(file, "CREATE TABLE notes (text TEXT)"));
         }},
        {"a store table with other columns",
         [](DamagedStore&, const std::filesystem::path& file) {
             ASSERT_TRUE(RawExecute(file, "CREATE TABLE TallixConfig (oid INTEGER PRIMARY KEY, header BLOB, data TEXT);"
                                          "CREATE TABLE TallixState (oid INTEGER PRIMARY KEY, header BLOB NOT NULL,"
                                          " data BLOB NOT NULL)"));
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directories(Dir());
        c.damage(*this, StorePath());
        const Bytes damaged = ReadFileBytes(StorePath());
        const std::string note = OpenOverDamage();
        EXPECT_EQ(ReadFileBytes(Kept()), damaged) << "the damaged file is kept unchanged";
        EXPECT_NE(note.find("damaged"), std::string::npos) << note;
        EXPECT_NE(note.find(Kept().string()), std::string::npos) << note;
        CloseStore();
    }
}

// The size of the record's data in the file, or -1 when it has none.
long StoredSize(const std::filesystem::path& file, RecordId id) {
    for (const char* table : {"TallixConfig", "TallixState"}) {
        for (const testing::RawRow& row : RawRows(file, table)) {
            if (HeaderId(row.header) == id) return static_cast<long>(row.data.size());
        }
    }
    return -1;
}

struct ShortRecordCase {
    RecordId id;
    size_t size;
    size_t stored;
};

// A record shorter than its block was once replaced by its defaults without
// a word, the rest of the store going on as if nothing had happened (the
// registers and memory at 0): the store is damaged, and kept as such.
TEST_F(DamagedStore, ARecordShorterThanItsBlockMakesTheStoreDamaged) {
    const ShortRecordCase cases[] = {
        {record_id::kConfig, sizeof(ConfigRecord), 13},      {record_id::kState, sizeof(CalcState), 575},
        {record_id::kRegisters, sizeof(RegisterFile), 1000}, {record_id::kMacro, sizeof(MacroRecord), 200},
        {record_id::kUserKeys, sizeof(UserKeysRecord), 0},
    };
    for (const ShortRecordCase& c : cases) {
        SCOPED_TRACE("record " + std::to_string(c.id));
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directories(Dir());
        MakeSavedStore();
        const char* table = c.id == record_id::kConfig ? "TallixConfig" : "TallixState";
        ASSERT_TRUE(RawExecute(StorePath(), std::string("UPDATE ") + table + " SET data = substr(data, 1, " +
                                                std::to_string(c.stored) + ") WHERE substr(header, 9, 1) = x'0" +
                                                std::to_string(c.id) + "'"));
        ASSERT_EQ(StoredSize(StorePath(), c.id), static_cast<long>(c.stored));
        const Bytes damaged = ReadFileBytes(StorePath());

        const std::string note = OpenOverDamage();
        EXPECT_NE(note.find("record " + std::to_string(c.id) + " holds " + std::to_string(c.stored) + " of its " +
                            std::to_string(c.size) + " bytes"),
                  std::string::npos)
            << note;
        EXPECT_NE(note.find(Kept().string()), std::string::npos) << note;
        EXPECT_EQ(ReadFileBytes(Kept()), damaged) << "the damaged store is kept unchanged";
        CloseStore();
    }
}

// A longer record is what a later layout may write: it is cut to its block
// and used, and the store is not damaged.
TEST_F(DamagedStore, ARecordLongerThanItsBlockIsNoDamage) {
    MakeSavedStore();
    ASSERT_TRUE(
        RawExecute(StorePath(), "UPDATE TallixState SET data = data || x'EEEE' WHERE substr(header, 9, 1) = x'03'"));
    ASSERT_EQ(StoredSize(StorePath(), record_id::kRegisters), static_cast<long>(sizeof(RegisterFile) + 2));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(OpenAndLoad());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(g_regs.reg[1], 77.0);
    EXPECT_FALSE(std::filesystem::exists(Kept()));
}

// SQLite quotes a damaged schema's names in its message: they reach the
// terminal escaped, never as the bytes that would drive it.
TEST_F(DamagedStore, TheNoteShowsTheFilesTextEscaped) {
    ASSERT_TRUE(RawExecute(StorePath(), "CREATE TABLE \"t\x1B[2J\x07\xFF\" (a); PRAGMA writable_schema = ON;"
                                        " UPDATE sqlite_schema SET sql = 'CREATE TABLE x('"));
    const std::string note = OpenOverDamage();
    EXPECT_NE(note.find("t\\x1B[2J\\x07\\xFF"), std::string::npos) << note;
    for (const char raw : {'\x1B', '\x07', '\xFF'}) EXPECT_EQ(note.find(raw), std::string::npos) << note;
    EXPECT_TRUE(std::filesystem::exists(Kept()));
}

struct RefusedCase {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& dir)> make;  // the store's name
    const char* error;
};

// The store is a regular file: a name that is something else, or could
// never be a file, is refused before anything is made for it (a device once
// got a journal beside it, a name ending in "/" its folders).
TEST_F(DamagedStore, ANameThatCannotBeAFileIsRefusedBeforeAnythingIsMade) {
    const RefusedCase cases[] = {
        {"a pipe",
         [](const std::filesystem::path& dir) {
             std::filesystem::path pipe = dir / "pipe";
             EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
             return pipe;
         },
         "it is not a regular file"},
        {"a device", [](const std::filesystem::path&) { return std::filesystem::path("/dev/null"); },
         "it is not a regular file"},
        {"a name ending in '/'", [](const std::filesystem::path& dir) { return dir / "new" / "store" / ""; },
         "the name does not end in a file name"},
        {"a name ending in '/.'", [](const std::filesystem::path& dir) { return dir / "new" / "."; },
         "the name does not end in a file name"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directories(Dir());
        const std::filesystem::path name = c.make(Dir());
        EXPECT_FALSE(OpenStore(name));
        EXPECT_EQ(LastStoreError(), c.error);
        EXPECT_FALSE(std::filesystem::exists(Dir() / "new"));
        // Looked for in the test's own folder only: a device's folder is not the test's.
        if (name.parent_path() != Dir()) continue;
        for (const char* beside : {"-journal", "-wal", "-shm", ".damaged"}) {
            EXPECT_FALSE(std::filesystem::exists(name.string() + beside)) << beside;
        }
    }
}

TEST_F(DamagedStore, AnEarlierKeptFileIsNeverOverwritten) {
    WriteFileBytes(StorePath(), Garbage(100));
    OpenOverDamage();
    CloseStore();
    WriteFileBytes(StorePath(), Garbage(200));
    OpenOverDamage();
    CloseStore();
    WriteFileBytes(StorePath(), Garbage(300));
    OpenOverDamage();
    EXPECT_EQ(ReadFileBytes(Kept()).size(), 100u);
    EXPECT_EQ(ReadFileBytes(Kept(".damaged.2")).size(), 200u);
    EXPECT_EQ(ReadFileBytes(Kept(".damaged.3")).size(), 300u);
}

TEST_F(DamagedStore, AnEmptyFileIsANewStore) {
    WriteFileBytes(StorePath(), {});
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(OpenStore(StorePath()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(Kept()));
}

TEST_F(DamagedStore, AFolderInTheStoresPlaceIsReportedAndLeftAlone) {
    std::filesystem::create_directories(StorePath() / "inside");
    EXPECT_FALSE(OpenStore(StorePath()));
    EXPECT_EQ(LastStoreError(), "it is a folder");
    EXPECT_TRUE(std::filesystem::is_directory(StorePath() / "inside"));
    EXPECT_FALSE(std::filesystem::exists(Kept()));
    g_regs.reg[1] = 5;
    EXPECT_FALSE(LoadState());
    EXPECT_EQ(g_regs.reg[1], 0.0) << "the defaults";
    EXPECT_FALSE(SaveState());
}

TEST_F(DamagedStore, AFolderThatCannotBeMadeIsReported) {
    WriteFileBytes(Dir() / "plain-file", {1});
    EXPECT_FALSE(OpenStore(Dir() / "plain-file" / "tallix.db"));
    EXPECT_FALSE(LastStoreError().empty());
}

}  // namespace
}  // namespace tallix
