// Placeholder until this part is built: the record store is not in the engine
// yet, so a run with --store cannot load or save and says so.
#include "cli/store_session.h"

namespace tallix::cli {

StoreResult LoadStore(const std::string& path, const std::optional<std::string>&) {
    return {false, "cannot open the store '" + path + "': this build has no record store"};
}

void LoadWithoutStore(const std::optional<std::string>&) {}

StoreResult SaveStore() { return {false, "this build has no record store"}; }

}  // namespace tallix::cli
