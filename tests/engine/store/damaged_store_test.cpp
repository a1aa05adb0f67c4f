/*
 * Puts unusable things in the store's place and checks what opening makes of them. A file that is
 * no store is moved aside with its bytes unchanged and named in a note on standard error, and a
 * fresh store goes on from the defaults. An empty file or a folder is not moved. Most cases write
 * the file while the store is closed, run OpenOverDamage(), and then compare the kept file on disk
 * with what was written.
 */
#include <filesystem>
#include <functional>
#include <random>

#include "store_fixture.h"

namespace tallix {
namespace {

using testing::Bytes;
using testing::RawExecute;
using testing::ReadFileBytes;
using testing::StoreTest;
using testing::WriteFileBytes;

class DamagedStore : public StoreTest {
public:
    // The suffix is joined to the whole file name as text; the path operator / would look for it
    // inside a folder of that name.
    std::filesystem::path Kept(const char* suffix = ".damaged") const { return StorePath().string() + suffix; }

    // A store as a normal run leaves it, with a state worth keeping.
    void MakeSavedStore() {
        ASSERT_TRUE(OpenStore(StorePath()));
        LoadState();
        // The register is set directly and not by a key, so its dirty flag is raised by hand
        // before the save.
        g_regs.reg[1] = 77;
        g_regDirty = true;
        ASSERT_TRUE(SaveState());
        // Closed here because the callers go on to cut or overwrite the file.
        CloseStore();
    }

    // Opens over whatever is in the store's place, checks that the run goes on
    // from the defaults with a working store, and returns standard error.
    std::string OpenOverDamage() {
        ::testing::internal::CaptureStderr();
        const bool opened = OpenStore(StorePath());
        std::string note = ::testing::internal::GetCapturedStderr();
        // EXPECT and not ASSERT, since a fatal assertion cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(opened) << LastStoreError();
        ResetAllRecords();
        // 5 is neither the default 0 nor the 77 of MakeSavedStore(), so the 0 found below must
        // have been put there by LoadState().
        g_regs.reg[1] = 5;
        EXPECT_FALSE(LoadState());
        EXPECT_EQ(g_regs.reg[1], 0.0) << "the defaults";
        EXPECT_TRUE(SaveState()) << "the fresh store takes a save";
        return note;
    }
};

// The seed is fixed, so a shorter result is the beginning of a longer one; two kept files can be
// told apart by their size, not by their first bytes.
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
             // Leaves the first 4096 bytes alone, so the file still begins like a database and the
             // damage has to be found further in.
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
        // A kept file left by the last case would push this one's name on to ".damaged.2".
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
    // SQLite takes a file of no bytes for a new database, so there is nothing to keep and nothing
    // to report.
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
    // Even with no store open, LoadState() has to replace this 5 by the default.
    g_regs.reg[1] = 5;
    EXPECT_FALSE(LoadState());
    EXPECT_EQ(g_regs.reg[1], 0.0) << "the defaults";
    EXPECT_FALSE(SaveState());
}

TEST_F(DamagedStore, AFolderThatCannotBeMadeIsReported) {
    // No folder can be made below a plain file, whatever rights the user running the test has.
    WriteFileBytes(Dir() / "plain-file", {1});
    EXPECT_FALSE(OpenStore(Dir() / "plain-file" / "tallix.db"));
    EXPECT_FALSE(LastStoreError().empty());
}

}  // namespace
}  // namespace tallix
