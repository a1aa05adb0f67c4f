// Keys read from standard input run as they are read: a long stream runs
// whole, words cut by the reader's buffer included, and a bad word after
// many good ones ends the run with the store as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/cli_folder_test.h"
#include "tests/cli/cli_run.h"

namespace tallix {
namespace {

// "4 sqrt +" adds 2 in the chain of operators; nine bytes, so the reader's
// 64 KiB buffers end inside the word sqrt, where a lost or doubled byte
// makes an unknown key.
constexpr int kUnits = 30000;
constexpr const char* kUnit = "4 sqrt + ";

class StdinStream : public CliFolderTest {
protected:
    // The units, `ending` after them, as standard input.
    std::filesystem::path Input(const std::string& ending) const {
        const std::filesystem::path file = dir_ / "input";
        std::ofstream out(file);
        for (int i = 0; i < kUnits; ++i) out << kUnit << (i % 7 == 6 ? "\n" : "");
        out << ending;
        return file;
    }
    Finished Run(const std::vector<std::string>& arguments, const std::filesystem::path& input) const {
        return CliRun(dir_, "run", arguments, std::nullopt, input).Wait();
    }
};

TEST_F(StdinStream, LongStreamRunsWhole) {
    const Finished run = Run({"-"}, Input("0 ="));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "60,000.\n");
}

TEST_F(StdinStream, BadTokenAfterManyGoodOnesLeavesTheStoreAsItWas) {
    ASSERT_EQ(CliRun(dir_, "first", OnStore({"5", "STO", "07"})).Wait().status, 0);
    const std::string before = ReadAll(Store());
    ASSERT_FALSE(before.empty());

    const Finished run = Run(OnStore({"-"}), Input("0 = 9 STO 07\n1 frob"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const int lines = kUnits / 7 + 2;
    EXPECT_NE(run.err.find("unknown key 'frob' at line " + std::to_string(lines) + ", column 3"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadAll(Store()), before);

    // The store still serves the next run, with what the first one saved.
    const Finished next = CliRun(dir_, "next", OnStore({"RCL", "07"})).Wait();
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.out, "5.\n");
}

}  // namespace
}  // namespace tallix
