// SPDX-License-Identifier: GPL-3.0-or-later
// A file written whole or not at all: the new text under the old name, or the
// old file untouched, no half file beside it, and the system's reason.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_replace.h"
#include "tests/support/file_size_limit.h"

namespace tallix {
namespace {

namespace fs = std::filesystem;

// Checks that ReplaceFile swaps in the whole new text or leaves the old file as it was, and
// returns the system's error text on failure. Each test works in its own temporary folder, where
// counting the entries shows whether a partly written file was left behind.
class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tallix-replace-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in the string itself, so pattern
        // names the new folder afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Read(const fs::path& file) const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    fs::path dir_;
};

TEST_F(ReplaceFileTest, ANewFileAndAReplacedOneKeepingItsPermissions) {
    const fs::path file = dir_ / "tape.txt";
    EXPECT_EQ(platform::ReplaceFile(file, "first\n"), std::nullopt);
    EXPECT_EQ(Read(file), "first\n");
    // A mode set by hand on the old file, so the check below can tell that the replacement took it
    // over.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    EXPECT_EQ(platform::ReplaceFile(file, "second\n"), std::nullopt);
    EXPECT_EQ(Read(file), "second\n");
    // The word struct is needed because a function is also called stat.
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(ReplaceFileTest, AFullDiskLeavesTheOldFileAndNoHalfOne) {
    const fs::path file = dir_ / "tape.txt";
    std::ofstream(file) << "kept\n";
    std::optional<std::string> error;
    {
        // Writing 1000 bytes under a limit of 16 fails with EFBIG. The block ends the limit's life
        // before the checks.
        const testing::FileSizeLimit full(16);
        error = platform::ReplaceFile(file, std::string(1000, 'x'));
    }
    EXPECT_EQ(error, std::string(std::strerror(EFBIG)));
    EXPECT_EQ(Read(file), "kept\n");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(ReplaceFileTest, WhereNoFileCanBeWrittenTheReasonIsTheSystems) {
    std::ofstream(dir_ / "plain") << "";
    fs::create_directory(dir_ / "folder");
    struct Case {
        fs::path path;
        int error;
    };
    // A plain file used as a folder, a missing folder, which is not created, and a folder as the
    // target each have their own reason.
    for (const Case& c : {Case{dir_ / "plain" / "tape.txt", ENOTDIR}, Case{dir_ / "missing" / "tape.txt", ENOENT},
                          Case{dir_ / "folder", EISDIR}}) {
        EXPECT_EQ(platform::ReplaceFile(c.path, "text"), std::string(std::strerror(c.error))) << c.path;
    }
    // The two entries are the plain file and the folder made above.
    EXPECT_EQ(Entries(), 2u) << "a half file was left";
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
}

}  // namespace
}  // namespace tallix
