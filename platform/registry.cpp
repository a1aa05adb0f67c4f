// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/paths.h"

namespace tallix {

namespace {

// Resolves backslashed key names to folders, then reads or deletes what is there through folder
// descriptors. KeyFolders splits and checks a name, OpenFolders walks down from the root one
// folder at a time, and the public calls act on the descriptor this yields. Below the root, paths
// are carried along just for messages. The root is shared state looked up on each walk, so
// changing it affects later calls, while a key already open keeps its folder.
std::optional<std::filesystem::path> g_root;

// Each folder being removed holds a descriptor open; a tree deeper than any
// registry key is left as it is.
constexpr int kDeepestFolder = 64;

// Owns one descriptor and closes it on destruction; -1 means it holds none. Declaring the moves
// rules out copies, so two objects cannot close the same number.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // Swaps rather than closes: the descriptor held before goes to other and is closed when that
    // is destroyed.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // The caller must close the descriptor from here on.
    int Release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// An embedded NUL is refused because c_str() would end the name there: "a\0b" would reach the
// system as "a".
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// The folder names of a key, or nothing for a name with an empty, relative or
// slashed component (such a name could leave the tree).
std::optional<std::vector<std::string>> KeyFolders(std::string_view keyName) {
    std::vector<std::string> folders;
    // "A\B" gives A, then B. An empty key name or a trailing backslash ends in an empty part and
    // is refused, so a returned list holds at least one name.
    while (true) {
        const size_t cut = keyName.find('\\');
        const std::string_view part = keyName.substr(0, cut);
        if (!IsPlainName(part)) return std::nullopt;
        folders.emplace_back(part);
        if (cut == std::string_view::npos) return folders;
        keyName.remove_prefix(cut + 1);
    }
}

bool IsLink(int folder, const std::string& name) {
    struct stat status {};
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

void ReportLink(const std::filesystem::path& shown) {
    const std::string note =
        "tallix: '" + shown.string() + "' in the registry folder is a symbolic link; it is left alone\n";
    std::fputs(note.c_str(), stderr);
}

// Why an entry could not be opened, given the errno of the attempt.
RegistryStatus Failure(int error, int folder, const std::string& name, const std::filesystem::path& shown) {
    if (error == ENOENT) return RegistryStatus::Missing;
    // This second look at the name only decides whether a message is written; the status is
    // Unreadable either way.
    if (IsLink(folder, name)) ReportLink(shown);
    return RegistryStatus::Unreadable;
}

struct Opened {
    RegistryStatus status;
    Descriptor folder;
};

Opened OpenFolderBelow(int parent, const std::string& name, const std::filesystem::path& shown) {
    // O_NOFOLLOW guards just the last component of a path, which is enough here because name must
    // be a single component. O_DIRECTORY refuses anything that is not a folder.
    Descriptor folder(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder) return {Failure(errno, parent, name, shown), {}};
    return {RegistryStatus::Found, std::move(folder)};
}

// Opens the root, then each folder from the one above it; shown ends as the
// path of the last one. Nothing is created: the tree is only ever read, and
// removed from.
Opened OpenFolders(const std::vector<std::string>& folders, std::filesystem::path& shown) {
    shown = RegistryRoot();
    Descriptor root(::open(shown.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root) return {errno == ENOENT ? RegistryStatus::Missing : RegistryStatus::Unreadable, {}};
    Opened opened{RegistryStatus::Found, std::move(root)};
    // With no folders, as when a one-part key is deleted, the root itself is the result.
    for (const std::string& name : folders) {
        shown /= name;
        // The right side runs first, so the parent is still open while openat uses it; the
        // assignment then swaps it out and it is closed.
        opened = OpenFolderBelow(opened.folder.Get(), name, shown);
        if (opened.status != RegistryStatus::Found) return opened;
    }
    return opened;
}

// Collects the names before the caller removes anything, so that removals cannot disturb a listing
// in progress. A folder that cannot be listed gives no names.
std::vector<std::string> EntryNames(int folder) {
    std::vector<std::string> names;
    // closedir also closes the descriptor behind the listing, so it gets a duplicate and the
    // caller's stays open.
    DIR* listing = ::fdopendir(::dup(folder));
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

// Removes the entry and, for a folder, everything below it; true when it is
// gone. Links are never followed nor removed.
bool RemoveEntry(int parent, const std::string& name, const std::filesystem::path& shown, int depth) {
    struct stat status {};
    if (::fstatat(parent, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (S_ISLNK(status.st_mode)) {
        ReportLink(shown);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) return ::unlinkat(parent, name.c_str(), 0) == 0 || errno == ENOENT;
    // The key itself has depth 0, so folders at depths 0 to 63 are entered. One at depth 64 is
    // kept, and so are the folders above it.
    if (depth >= kDeepestFolder) return false;
    const Opened opened = OpenFolderBelow(parent, name, shown);
    if (opened.status != RegistryStatus::Found) return opened.status == RegistryStatus::Missing;
    bool emptied = true;
    for (const std::string& entry : EntryNames(opened.folder.Get())) {
        // The call stands before && so that the remaining entries are still removed after one has
        // failed.
        emptied = RemoveEntry(opened.folder.Get(), entry, shown / entry, depth + 1) && emptied;
    }
    return emptied && (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT);
}

}  // namespace

// The folder this key held passes to other, whose destructor closes it.
RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
    std::swap(folder_, other.folder_);
    std::swap(shown_, other.shown_);
    return *this;
}

RegistryKey::~RegistryKey() {
    if (folder_ >= 0) ::close(folder_);
}

void SetRegistryRoot(const std::filesystem::path& root) { g_root = root; }

std::filesystem::path RegistryRoot() { return g_root ? *g_root : DefaultRegistryRoot(); }

OpenedRegistryKey OpenRegistryKey(std::string_view keyName) {
    const std::optional<std::vector<std::string>> folders = KeyFolders(keyName);
    if (!folders) return {RegistryStatus::Missing, std::nullopt};
    std::filesystem::path shown;
    Opened opened = OpenFolders(*folders, shown);
    if (opened.status != RegistryStatus::Found) return {opened.status, std::nullopt};
    // Release hands the folder to the key; otherwise opened would close it on return and the key
    // would hold a dead number.
    return {RegistryStatus::Found, RegistryKey(opened.folder.Release(), shown)};
}

RegistryValue ReadRegistryValue(const RegistryKey& key, std::string_view valueName, std::span<uint8_t> buffer) {
    if (!IsPlainName(valueName)) return {RegistryStatus::Missing};
    const std::string name(valueName);
    // Not blocking: a pipe in a value's place is refused, not waited on.
    const Descriptor file(::openat(key.Folder(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        // Saved at once, since building the path for the message may change errno.
        const int error = errno;
        return {Failure(error, key.Folder(), name, key.Shown() / name)};
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return {RegistryStatus::Unreadable};
    const auto size = static_cast<size_t>(status.st_size);
    // For a value of 100 bytes and a buffer of 40, 40 bytes are read but the size returned is 100,
    // which tells the caller that the copy is partial.
    const size_t wanted = size < buffer.size() ? size : buffer.size();
    size_t read = 0;
    while (read < wanted) {
        const ssize_t n = ::read(file.Get(), buffer.data() + read, wanted - read);
        if (n < 0 && errno == EINTR) continue;
        // Reaching the end early means the file shrank after fstat. The buffer may be partly
        // overwritten by then.
        if (n <= 0) return {RegistryStatus::Unreadable};
        read += static_cast<size_t>(n);
    }
    return {RegistryStatus::Found, size};
}

bool DeleteRegistryKey(std::string_view keyName) {
    std::optional<std::vector<std::string>> folders = KeyFolders(keyName);
    if (!folders) return false;
    // back() is valid because KeyFolders gives no empty list.
    const std::string last = folders->back();
    folders->pop_back();
    std::filesystem::path shown;
    const Opened parent = OpenFolders(*folders, shown);
    // If a folder above the key is missing, the key cannot exist either, which counts as success.
    if (parent.status != RegistryStatus::Found) return parent.status == RegistryStatus::Missing;
    return RemoveEntry(parent.folder.Get(), last, shown / last, 0);
}

}  // namespace tallix
