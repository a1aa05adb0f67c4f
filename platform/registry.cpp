#include "platform/registry.h"

#include <fstream>
#include <system_error>

#include "platform/paths.h"

namespace tallix {

namespace {

std::optional<std::filesystem::path> g_root;

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// The folder of a key, or nothing for a name with an empty, relative or
// slashed component (such a name could leave the tree).
std::optional<std::filesystem::path> KeyFolder(std::string_view keyName) {
    std::filesystem::path folder = RegistryRoot();
    while (true) {
        const size_t cut = keyName.find('\\');
        const std::string_view part = keyName.substr(0, cut);
        if (!IsPlainName(part)) return std::nullopt;
        folder /= std::filesystem::path(part);
        if (cut == std::string_view::npos) return folder;
        keyName.remove_prefix(cut + 1);
    }
}

}  // namespace

void SetRegistryRoot(const std::filesystem::path& root) { g_root = root; }

std::filesystem::path RegistryRoot() { return g_root ? *g_root : DefaultRegistryRoot(); }

std::optional<RegistryKey> OpenRegistryKey(std::string_view keyName) {
    std::optional<std::filesystem::path> folder = KeyFolder(keyName);
    if (!folder) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (!std::filesystem::is_directory(*folder, error)) return std::nullopt;
    return RegistryKey{*folder};
}

std::optional<size_t> ReadRegistryValue(const RegistryKey& key, std::string_view valueName,
                                        std::span<uint8_t> buffer) {
    if (!IsPlainName(valueName)) return std::nullopt;
    const std::filesystem::path file = key.folder / std::filesystem::path(valueName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const size_t wanted = size < buffer.size() ? static_cast<size_t>(size) : buffer.size();
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(wanted));
    if (!in || static_cast<size_t>(in.gcount()) != wanted) return std::nullopt;
    return static_cast<size_t>(size);
}

bool DeleteRegistryKey(std::string_view keyName) {
    std::optional<std::filesystem::path> folder = KeyFolder(keyName);
    if (!folder) return false;
    std::error_code error;
    std::filesystem::remove_all(*folder, error);
    return !std::filesystem::exists(*folder, error) && !error;
}

}  // namespace tallix
