// SPDX-License-Identifier: GPL-3.0-or-later
// tallix-cli runs that start at the same moment on a store nobody has
// created yet, as a user's parallel scripts would.

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_folder_test.h"
#include "tests/cli/cli_run.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using tallix::ReadAll;

class NewStoreRace : public tallix::CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        if (HasFatalFailure()) return;
        // The runs must not touch the user's own store or registry.
        setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    }

    // Starts tallix-cli with the arguments, its standard error in errFile.
    pid_t Start(std::vector<std::string> args, const fs::path& errFile) {
        args.insert(args.begin(), TALLIX_CLI);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, TALLIX_CLI, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        return pid;
    }
};

TEST_F(NewStoreRace, EightRunsCreatingOneStoreAllSucceed) {
    constexpr int kRuns = 8;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A folder of its own each round, so that the folder is made at once too.
        const fs::path store = dir_ / ("round" + std::to_string(round)) / "tallix.db";
        std::vector<pid_t> runs;
        runs.reserve(kRuns);
        for (int i = 0; i < kRuns; ++i) {
            runs.push_back(Start({"--store", store.string(), "1", "M+"}, dir_ / ("err" + std::to_string(i))));
        }
        for (int i = 0; i < kRuns; ++i) {
            int status = 0;
            waitpid(runs[static_cast<size_t>(i)], &status, 0);
            const std::string err = ReadAll(dir_ / ("err" + std::to_string(i)));
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << i << ": " << err;
            EXPECT_EQ(err, "") << "run " << i;
        }
    }
}

}  // namespace
