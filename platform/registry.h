#pragma once
// The registry of an earlier release, kept as a folder that stands for the
// current user's tree: a key is a sub-folder path ("Software\Vel\Tallix" is
// Software/Vel/Tallix), a binary value is a file named as the value holding
// its bytes. Key and value names are only ever the program's own constants.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace tallix {

// The folder of the current user's tree; DefaultRegistryRoot() until set.
void SetRegistryRoot(const std::filesystem::path& root);
std::filesystem::path RegistryRoot();

struct RegistryKey {
    std::filesystem::path folder;
};

// Opens a key given with backslashes, creating its folders when missing;
// nothing when the name is malformed or the folders cannot be made.
std::optional<RegistryKey> OpenRegistryKey(std::string_view keyName);

// Copies at most buffer.size() bytes of a binary value into buffer and
// returns the value's whole size; nothing when the value does not exist or
// cannot be read.
std::optional<size_t> ReadRegistryValue(const RegistryKey& key, std::string_view valueName,
                                        std::span<uint8_t> buffer);

// Removes a key with everything below it; true when it no longer exists.
bool DeleteRegistryKey(std::string_view keyName);

}  // namespace tallix
