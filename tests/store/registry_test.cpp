// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <array>
#include <functional>

#include "store/registry_migration.h"
#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::Bytes;
using testing::ReadFileBytes;
using testing::StoreTest;
using testing::WriteFileBytes;

// Exercises the folder tree that stands in for the registry: a key is a folder below
// RegistryRoot(), a value is a file in it. The tests build the tree with ordinary file calls and
// then open, read or delete through the registry functions. Those take key names with backslashes,
// while Key() takes the same path with slashes.
class RegistryFolder : public StoreTest {
protected:
    std::filesystem::path Key(const char* path) const { return RegistryRoot() / path; }
};

TEST_F(RegistryFolder, AKeyIsAFolderAndAValueAFile) {
    WriteFileBytes(Key("Software/Vel/Tallix/saved_4"), {1, 2, 3, 4, 5});
    const OpenedRegistryKey opened = OpenRegistryKey("Software\\Vel\\Tallix");
    ASSERT_EQ(opened.status, RegistryStatus::Found);
    ASSERT_TRUE(opened.key);

    std::array<uint8_t, 3> small{};
    const RegistryValue cut = ReadRegistryValue(*opened.key, "saved_4", small);
    EXPECT_EQ(cut.status, RegistryStatus::Found);
    // Three bytes were copied but the size says 5. A caller learns that its buffer was too small
    // by comparing the two.
    EXPECT_EQ(cut.size, 5u) << "the whole size";
    EXPECT_EQ(small, (std::array<uint8_t, 3>{1, 2, 3}));
    std::array<uint8_t, 8> large{};
    EXPECT_EQ(ReadRegistryValue(*opened.key, "saved_4", large).size, 5u);
    EXPECT_EQ(ReadRegistryValue(*opened.key, "saved_9", large).status, RegistryStatus::Missing);
}

// The tree is an earlier release's, only read: a first start once left
// empty folders for the key in the configuration folder.
TEST_F(RegistryFolder, OpeningAKeyThatIsNotThereCreatesNothing) {
    // How much of the path exists beforehand; the empty entry leaves out even the root folder.
    const char* parts[] = {"", "Software", "Software/Vel"};
    for (const char* existing : parts) {
        SCOPED_TRACE(std::string("existing: '") + existing + "'");
        std::filesystem::remove_all(RegistryRoot());
        if (*existing) std::filesystem::create_directories(Key(existing));
        const OpenedRegistryKey opened = OpenRegistryKey("Software\\Vel\\Tallix");
        EXPECT_EQ(opened.status, RegistryStatus::Missing);
        EXPECT_FALSE(opened.key);
        EXPECT_FALSE(std::filesystem::exists(Key("Software/Vel/Tallix")));
        if (!*existing) {
            EXPECT_FALSE(std::filesystem::exists(RegistryRoot()));
        }
    }
    // The last round left Software/Vel in place, so the migration too meets a path whose final
    // folder is missing.
    EXPECT_EQ(MigrateRegistryPreferences(), MigrationResult::NothingToMigrate);
    EXPECT_FALSE(std::filesystem::exists(Key("Software/Vel/Tallix")));
}

TEST_F(RegistryFolder, NamesThatCouldLeaveTheTreeAreRefused) {
    // In order: an empty name, a step upwards, an empty part between two backslashes, a slash
    // inside a part, and the folder itself. Deleting such a name fails, whereas deleting a proper
    // key that is not there succeeds.
    for (const char* name : {"", "Software\\..\\..", "Software\\\\Vel", "Software/Vel", "."}) {
        EXPECT_FALSE(OpenRegistryKey(name).key) << name;
        EXPECT_FALSE(DeleteRegistryKey(name)) << name;
    }
    std::filesystem::create_directories(Key("Software"));
    const OpenedRegistryKey opened = OpenRegistryKey("Software");
    ASSERT_TRUE(opened.key);
    std::array<uint8_t, 4> buffer{};
    EXPECT_EQ(ReadRegistryValue(*opened.key, "../x", buffer).status, RegistryStatus::Missing);
}

TEST_F(RegistryFolder, TheObsoleteKeyGoesWithEverythingBelowItAndNothingElse) {
    WriteFileBytes(Key("Software/Plomet/Tallix/Sub/saved_0"), {1});
    WriteFileBytes(Key("Software/Vel/Tallix/saved_0"), {1});
    RemoveObsoleteRegistryKey();
    EXPECT_FALSE(std::filesystem::exists(Key("Software/Plomet/Tallix")));
    // Only the last folder of the key's path is removed; its parent stays, even when it is empty
    // now.
    EXPECT_TRUE(std::filesystem::exists(Key("Software/Plomet")));
    EXPECT_TRUE(std::filesystem::exists(Key("Software/Vel/Tallix/saved_0")));
    RemoveObsoleteRegistryKey();  // and once more, when it is already gone
    EXPECT_TRUE(DeleteRegistryKey("Software\\Plomet\\Tallix"));
}

struct LinkCase {
    const char* name;
    const char* link;  // below the registry root, pointing at the outside folder
};

// Removing the obsolete key at start-up once followed a link in the middle of
// its path and deleted a folder outside the tree.
TEST_F(RegistryFolder, RemovingTheObsoleteKeyNeverFollowsALink) {
    // The link stands above the key, at the key and below it, since the way down to the key and
    // the removal of its contents can each meet one.
    const LinkCase cases[] = {
        {"a middle folder of the key's path", "Software/Plomet"},
        {"the key itself", "Software/Plomet/Tallix"},
        {"a folder below the key", "Software/Plomet/Tallix/Sub"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(RegistryRoot());
        const std::filesystem::path outside = Dir() / "outside";
        std::filesystem::remove_all(outside);
        // Both folders give a followed link something to destroy: through Software/Plomet the key
        // would be outside/Tallix, and through the key itself outside/Sub would lie below it.
        WriteFileBytes(outside / "Tallix" / "saved_0", {7});
        WriteFileBytes(outside / "Sub" / "saved_0", {8});
        // The folders above the link are real ones, so the link under test is the only one on the
        // path.
        std::filesystem::create_directories(Key(c.link).parent_path());
        std::filesystem::create_directory_symlink(outside, Key(c.link));

        ::testing::internal::CaptureStderr();
        RemoveObsoleteRegistryKey();
        const std::string note = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadFileBytes(outside / "Tallix" / "saved_0"), Bytes{7});
        EXPECT_EQ(ReadFileBytes(outside / "Sub" / "saved_0"), Bytes{8});
        EXPECT_TRUE(std::filesystem::is_symlink(Key(c.link))) << "the link is left alone";
        EXPECT_NE(note.find(Key(c.link).string() + "' in the registry folder is a symbolic link"), std::string::npos)
            << note;
    }
}

// One thing that can stand in a value's place: make creates it at the path value, and status is
// what reading it must report. The path outside is a folder beyond the tree for links to point at.
struct ValueCase {
    const char* name;
    std::function<void(const std::filesystem::path& value, const std::filesystem::path& outside)> make;
    RegistryStatus status;
};

TEST_F(RegistryFolder, OnlyAPlainFileIsAValue) {
    const ValueCase cases[] = {
        {"a file",
         [](const auto& value, const auto&) {
             WriteFileBytes(value, {1, 2});
         },
         RegistryStatus::Found},
        {"nothing", [](const auto&, const auto&) {}, RegistryStatus::Missing},
        {"a link to a file outside",
         [](const auto& value, const auto& outside) { std::filesystem::create_symlink(outside / "file", value); },
         RegistryStatus::Unreadable},
        {"a folder", [](const auto& value, const auto&) { std::filesystem::create_directory(value); },
         RegistryStatus::Unreadable},
        {"a pipe, which would block a reader", [](const auto& value, const auto&) { mkfifo(value.c_str(), 0600); },
         RegistryStatus::Unreadable},
    };
    // The target exists, so the link is turned down for being a link and not for leading nowhere.
    WriteFileBytes(Dir() / "outside" / "file", {9, 9});
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(RegistryRoot());
        std::filesystem::create_directories(Key("Software/Vel/Tallix"));
        // The key is opened while its folder is still empty; the value is created afterwards and
        // read through the key already held.
        const OpenedRegistryKey opened = OpenRegistryKey("Software\\Vel\\Tallix");
        ASSERT_TRUE(opened.key);
        c.make(Key("Software/Vel/Tallix/saved_0"), Dir() / "outside");
        std::array<uint8_t, 4> buffer{};
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ReadRegistryValue(*opened.key, "saved_0", buffer).status, c.status);
        ::testing::internal::GetCapturedStderr();
        // The buffer began as zeros, so this shows that a refused value leaves no bytes behind.
        if (c.status != RegistryStatus::Found) {
            EXPECT_EQ(buffer, (std::array<uint8_t, 4>{}));
        }
    }
}

TEST_F(RegistryFolder, AKeyBehindALinkIsNotOpened) {
    const std::filesystem::path outside = Dir() / "outside";
    WriteFileBytes(outside / "Tallix" / "saved_0", {7});
    std::filesystem::create_directories(Key("Software"));
    std::filesystem::create_directory_symlink(outside, Key("Software/Vel"));
    ::testing::internal::CaptureStderr();
    const OpenedRegistryKey opened = OpenRegistryKey("Software\\Vel\\Tallix");
    const std::string note = ::testing::internal::GetCapturedStderr();
    // Unreadable and not Missing: the caller must be able to tell earlier settings it cannot reach
    // from none at all, because only the first makes the migration wait.
    EXPECT_EQ(opened.status, RegistryStatus::Unreadable);
    EXPECT_FALSE(opened.key);
    EXPECT_NE(note.find("symbolic link"), std::string::npos) << note;
}

}  // namespace
}  // namespace tallix
