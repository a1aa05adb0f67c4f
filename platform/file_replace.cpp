// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tallix::platform {

namespace {

std::string SystemText(int error) { return std::system_category().message(error); }

// A name beside the target that no other writer uses at the same time.
std::string TemporaryName(const std::string& path, int attempt) {
    const std::filesystem::path target(path);
    // Appended in turn: GCC 12 sees an overlapping copy in "." + string (-Wrestrict) where there is none.
    std::string name = ".";
    name.append(target.filename().string()).append(".part-").append(std::to_string(getpid()));
    name.append("-").append(std::to_string(attempt));
    return (target.parent_path() / name).string();
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view contents) {
    constexpr int kAttempts = 100;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
        temporary = TemporaryName(path, attempt);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return SystemText(errno);
    }
    if (fd < 0) return SystemText(EEXIST);

    // A file written over keeps who may read it.
    struct stat existing {};
    bool ok = true;
    if (stat(path.c_str(), &existing) == 0) ok = fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, contents) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok) return std::nullopt;
    unlink(temporary.c_str());
    return SystemText(error);
}

}  // namespace tallix::platform
