#pragma once
// The run's record store: loaded before the first key and saved after the
// last, as the application does at start and at its end.

#include <optional>
#include <string>

namespace tallix::cli {

struct StoreResult {
    bool ok = true;
    std::string message;  // the reason when !ok; otherwise a warning or empty
};

// Opens (creating if missing) the store at `path` and loads every record;
// `registry` is the folder for the one-time migration of older settings
// (the application's own folder when not given).
StoreResult LoadStore(const std::string& path, const std::optional<std::string>& registry);
// Reads no store: the first-start records, with the registry's migration
// when a registry folder is given.
void LoadWithoutStore(const std::optional<std::string>& registry);
// Saves the records into the store opened by LoadStore.
StoreResult SaveStore();

}  // namespace tallix::cli
