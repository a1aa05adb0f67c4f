// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test that runs tallix-cli in a temporary folder of its own, gone after
// the test: the store, the registry and the runs' output files live there.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tallix {

class CliFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallix-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Store() const { return dir_ / "tallix.db"; }
    // The arguments of a run on the folder's store and registry, then the tokens.
    std::vector<std::string> OnStore(const std::vector<std::string>& tokens = {}) const {
        std::vector<std::string> arguments{"--store", Store().string(), "--registry", (dir_ / "registry").string()};
        arguments.insert(arguments.end(), tokens.begin(), tokens.end());
        return arguments;
    }

    std::filesystem::path dir_;
};

}  // namespace tallix
