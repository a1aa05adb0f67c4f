/*
 * Tests a registry kept as folders and files below RegistryRoot(): a key maps to a folder, a value
 * to a file in it. The tests plant files directly on disk and check folders there as well, so
 * opening, reading and deleting are judged by the file system and not by each other.
 */
#include <array>

#include "store/registry_migration.h"
#include "store_fixture.h"

namespace tallix {
namespace {

using testing::StoreTest;
using testing::WriteFileBytes;

class RegistryFolder : public StoreTest {};

TEST_F(RegistryFolder, AKeyIsAFolderAndAValueAFile) {
    const std::optional<RegistryKey> key = OpenRegistryKey("Software\\Vel\\Tallix");
    ASSERT_TRUE(key);
    EXPECT_TRUE(std::filesystem::is_directory(RegistryRoot() / "Software" / "Vel" / "Tallix"));
    WriteFileBytes(key->folder / "saved_4", {1, 2, 3, 4, 5});

    std::array<uint8_t, 3> small{};
    // A short buffer is filled and the full size still returned: 3 of the 5 bytes arrive, and a
    // result above the buffer's size tells the caller so.
    EXPECT_EQ(ReadRegistryValue(*key, "saved_4", small), 5u) << "the whole size";
    EXPECT_EQ(small, (std::array<uint8_t, 3>{1, 2, 3}));
    std::array<uint8_t, 8> large{};
    EXPECT_EQ(ReadRegistryValue(*key, "saved_4", large), 5u);
    EXPECT_EQ(ReadRegistryValue(*key, "saved_9", large), std::nullopt);
}

TEST_F(RegistryFolder, NamesThatCouldLeaveTheTreeAreRefused) {
    // The refused forms are an empty name, parent steps, an empty part between two separators, a
    // forward slash and a single dot.
    for (const char* name : {"", "Software\\..\\..", "Software\\\\Vel", "Software/Vel", "."}) {
        EXPECT_FALSE(OpenRegistryKey(name)) << name;
        EXPECT_FALSE(DeleteRegistryKey(name)) << name;
    }
    const std::optional<RegistryKey> key = OpenRegistryKey("Software");
    ASSERT_TRUE(key);
    std::array<uint8_t, 4> buffer{};
    EXPECT_EQ(ReadRegistryValue(*key, "../x", buffer), std::nullopt);
}

TEST_F(RegistryFolder, TheObsoleteKeyGoesWithEverythingBelowItAndNothingElse) {
    WriteFileBytes(RegistryRoot() / "Software" / "Plomet" / "Tallix" / "Sub" / "saved_0", {1});
    WriteFileBytes(RegistryRoot() / "Software" / "Vel" / "Tallix" / "saved_0", {1});
    RemoveObsoleteRegistryKey();
    EXPECT_FALSE(std::filesystem::exists(RegistryRoot() / "Software" / "Plomet" / "Tallix"));
    EXPECT_TRUE(std::filesystem::exists(RegistryRoot() / "Software" / "Plomet"));
    EXPECT_TRUE(std::filesystem::exists(RegistryRoot() / "Software" / "Vel" / "Tallix" / "saved_0"));
    RemoveObsoleteRegistryKey();  // and once more, when it is already gone
    // Deleting a key that is already gone counts as success, unlike a refused name.
    EXPECT_TRUE(DeleteRegistryKey("Software\\Plomet\\Tallix"));
}

}  // namespace
}  // namespace tallix
