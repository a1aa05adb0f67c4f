// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of tallix-cli: options first, then the tokens.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/run_options.h"

namespace tallix::cli {

using tallix::TapeFormat;

struct Options {
    std::optional<std::string> store;
    std::optional<std::string> registry;
    std::vector<ConfigSetting> config;
    bool json = false;
    bool tape = false;  // print the tape, on standard output or into tapeFile
    TapeFormat tapeFormat = TapeFormat::Text;
    std::optional<std::string> tapeFile;
    int lines = 1;
    std::optional<std::string> locale;
    std::optional<CivilTime> now;  // the local date and time of --now
    bool help = false;
    bool version = false;
    bool keys = false;
    bool readStdin = false;  // the only token was "-"
    std::vector<std::string_view> tokens;
};

struct ParsedCommandLine {
    Options options;
    std::optional<std::string> error;  // a usage error, for standard error
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

std::string HelpText();

}  // namespace tallix::cli
