// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tallix-cli process for the tests that drive it: its output goes to files
// beside the store, its standard input comes from a file.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tallix {

struct Finished {
    int status = -1;  // the exit status; -1 when the run did not exit normally
    std::string out;
    std::string err;
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CliRun {
public:
    CliRun(const std::filesystem::path& dir, const std::string& name, const std::vector<std::string>& arguments,
           std::optional<rlim_t> fileSizeLimit = std::nullopt, const std::filesystem::path& input = "/dev/null")
        : out_(dir / (name + ".out")), err_(dir / (name + ".err")) {
        std::vector<std::string> argv{TALLIX_CLI};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        pid_ = fork();
        if (pid_ != 0) return;
        std::vector<char*> raw;
        raw.reserve(argv.size() + 1);
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open(input.c_str(), O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (fileSizeLimit) {
            // A full disk: the writes fail, and the run is not stopped by the signal.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{*fileSizeLimit, *fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(raw[0], raw.data());
        _exit(127);
    }

    Finished Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out_), ReadAll(err_)};
    }

private:
    std::filesystem::path out_;
    std::filesystem::path err_;
    pid_t pid_ = -1;
};

}  // namespace tallix
