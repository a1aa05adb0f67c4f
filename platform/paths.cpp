// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tallix {

namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    // Without HOME (a service, a stripped environment) the password entry
    // still names the user's home.
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return std::filesystem::current_path();
}

// A relative value is ignored, as the base-directory convention asks.
std::filesystem::path BaseDirectory(const char* variable, const char* fallbackBelowHome) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return value;
    return HomeDirectory() / fallbackBelowHome;
}

}  // namespace

std::filesystem::path DataHome() { return BaseDirectory("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path ConfigHome() { return BaseDirectory("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path DefaultStorePath() { return DataHome() / "tallix" / "tallix.db"; }

std::filesystem::path DefaultRegistryRoot() { return ConfigHome() / "tallix" / "registry"; }

}  // namespace tallix
