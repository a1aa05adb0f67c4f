#include "cli/store_session.h"

#include <filesystem>

#include "platform/paths.h"
#include "platform/registry.h"
#include "store/record_store.h"
#include "store/registry_migration.h"
#include "store/state_io.h"

namespace tallix::cli {

namespace {

// The start-up's registry work: the obsolete key goes at every start; the
// one-time migration reads the same folder from inside LoadState.
void UseRegistry(const std::filesystem::path& root) {
    SetRegistryRoot(root);
    RemoveObsoleteRegistryKey();
}

}  // namespace

StoreResult LoadStore(const std::string& path, const std::optional<std::string>& registry) {
    UseRegistry(registry ? std::filesystem::path(*registry) : DefaultRegistryRoot());
    if (!OpenStore(path)) return {false, "cannot use the store '" + path + "': " + LastStoreError()};
    LoadState();
    return {};
}

void LoadWithoutStore(const std::optional<std::string>& registry) {
    if (!registry) return;
    UseRegistry(*registry);
    // A private store in memory: LoadState finds no configuration record and
    // migrates the registry's values as on a first start; nothing is saved.
    if (!OpenStore({})) return;
    LoadState();
    CloseStore();
}

StoreResult SaveStore() {
    const bool saved = SaveState();
    const std::string reason = saved ? std::string() : LastStoreError();
    CloseStore();
    if (!saved) return {false, "cannot save the store: " + reason};
    return {};
}

}  // namespace tallix::cli
