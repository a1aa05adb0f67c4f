// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of an earlier release, kept as a folder that stands for the
// current user's tree: a key is a sub-folder path ("Software\Vel\Tallix" is
// Software/Vel/Tallix), a binary value is a file named as the value holding
// its bytes. Key and value names are only ever the program's own constants.
//
// Below the root nothing follows a symbolic link: each folder of a key's path
// is opened from the one above it without following one, so no operation can
// leave the tree. A link met on the way is left alone and reported on
// standard error. The root itself may be a link (a configuration folder kept
// elsewhere).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace tallix {

// The folder of the current user's tree; DefaultRegistryRoot() until set.
void SetRegistryRoot(const std::filesystem::path& root);
std::filesystem::path RegistryRoot();

enum class RegistryStatus {
    Found,
    Missing,     // not there
    Unreadable,  // there, but a link, not of its kind, or refused
};

// An opened key: its folder, held open, so that its values are read from
// this folder whatever is renamed meanwhile.
class RegistryKey {
public:
    RegistryKey(int folder, std::filesystem::path shown) : folder_(folder), shown_(std::move(shown)) {}
    RegistryKey(RegistryKey&& other) noexcept : folder_(other.folder_), shown_(std::move(other.shown_)) {
        other.folder_ = -1;
    }
    RegistryKey& operator=(RegistryKey&& other) noexcept;
    ~RegistryKey();
    int Folder() const { return folder_; }
    // The folder's path, for messages.
    const std::filesystem::path& Shown() const { return shown_; }

private:
    int folder_;
    std::filesystem::path shown_;
};

struct OpenedRegistryKey {
    RegistryStatus status;
    std::optional<RegistryKey> key;  // when Found
};

// Opens a key given with backslashes. Nothing is created: a key that is not
// there, or a malformed name, is Missing; Unreadable when a folder of its
// path exists but cannot be opened.
OpenedRegistryKey OpenRegistryKey(std::string_view keyName);

struct RegistryValue {
    RegistryStatus status;
    size_t size = 0;  // the value's whole size, when Found
};

// Copies at most buffer.size() bytes of a binary value into buffer; Missing
// when there is no such value, Unreadable when it exists but is not a plain
// file or cannot be read.
RegistryValue ReadRegistryValue(const RegistryKey& key, std::string_view valueName, std::span<uint8_t> buffer);

// Removes a key with everything below it; true when it no longer exists.
// A link in its path or below it is left where it is, and the key with it.
bool DeleteRegistryKey(std::string_view keyName);

}  // namespace tallix
