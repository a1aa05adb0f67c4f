// SPDX-License-Identifier: GPL-3.0-or-later
// Keys read from standard input run as they are read: a long stream runs
// whole, words cut by the reader's buffer included, and a bad word after
// many good ones, or one longer than any token can be, ends the run with the
// store as it was.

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
        std::filesystem::path file = dir_ / "input";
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

struct LongTokenCase {
    const char* name;
    char byte;  // the token is this byte, again and again
};

// An endless token once grew the reader's memory without limit: 30 MB of one
// word, of digits (a number, had it an end) or of NUL bytes (as from
// /dev/zero), ends the run with a usage error that does not repeat it.
TEST_F(StdinStream, ATokenLongerThanAnyKeyEndsTheRun) {
    ASSERT_EQ(CliRun(dir_, "first", OnStore({"5", "STO", "07"})).Wait().status, 0);
    const std::string before = ReadAll(Store());
    const LongTokenCase cases[] = {{"digits", '7'}, {"NUL bytes", '\0'}};
    for (const LongTokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path input = dir_ / "long";
        {
            std::ofstream out(input, std::ios::binary);
            out << "1 +\n2 ";
            const std::string block(1 << 20, c.byte);
            for (int i = 0; i < 30; ++i) out << block;
        }
        const Finished run = Run(OnStore({"-"}), input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("token longer than 4096 bytes"), std::string::npos) << run.err.substr(0, 200);
        EXPECT_NE(run.err.find("at line 2, column 3"), std::string::npos) << run.err.substr(0, 200);
        EXPECT_LT(run.err.size(), 200u) << "the token is not printed whole";
        EXPECT_EQ(run.err.find('\0'), std::string::npos) << "its bytes are shown escaped";
        EXPECT_EQ(ReadAll(Store()), before);
    }
}

// An UNDO read in the stream's last buffer, or cut in two by the end of the
// one before it, still steps back over the keys read before it: the first C
// is the one step of the many, and then 7 + 1 = is taken back to before its =.
TEST_F(StdinStream, AnUndoAtTheStreamsEndStepsBack) {
    constexpr size_t kBuffer = 1 << 16;  // the reader's
    const std::string tail = "7 + 1 = UNDO";
    const size_t undoAt = tail.find("UNDO");
    for (const size_t undoStart : {kBuffer - 4, kBuffer - 3, kBuffer - 2, kBuffer - 1, kBuffer, kBuffer + 40}) {
        SCOPED_TRACE("UNDO at byte " + std::to_string(undoStart));
        std::string text = "5 = ";
        while (text.size() + 2 <= undoStart - undoAt) text += "C ";
        text.append(undoStart - undoAt - text.size(), ' ');
        text += tail;
        ASSERT_EQ(text.find("UNDO"), undoStart);
        const std::filesystem::path input = dir_ / "undo";
        std::ofstream(input) << text;
        const Finished run = Run({"-"}, input);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "1\n");
        EXPECT_EQ(run.err, "");
    }
}

struct TokenLengthCase {
    const char* name;
    std::string token;
    int status;
};

// The limit holds for every token, on the command line and on standard
// input, the text of PASTE= included.
TEST_F(StdinStream, ATokenMayBe4096BytesLong) {
    const TokenLengthCase cases[] = {
        {"a number of 4096 digits", std::string(4096, '1'), 0},
        {"a number of 4097 digits", std::string(4097, '1'), 2},
        {"a PASTE= of 4096 bytes", "PASTE=" + std::string(4090, '2'), 0},
        {"a PASTE= of 4097 bytes", "PASTE=" + std::string(4091, '2'), 2},
    };
    for (const TokenLengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path input = dir_ / "token";
        std::ofstream(input) << c.token << "\n";
        const Finished fromInput = Run({"-"}, input);
        const Finished fromCommandLine = Run({c.token}, "/dev/null");
        for (const Finished& run : {fromInput, fromCommandLine}) {
            EXPECT_EQ(run.status, c.status) << run.err;
            if (c.status == 2) {
                EXPECT_EQ(run.out, "");
                EXPECT_NE(run.err.find("token longer than 4096 bytes ('"), std::string::npos) << run.err;
            }
        }
    }
}

}  // namespace
}  // namespace tallix
