#include "cli/startup.h"

#include <cstdio>

#include "cli/host_settings.h"
#include "cli/store_session.h"
#include "engine/records.h"
#include "engine/undo.h"
#include "store/load_sanitizer.h"

namespace tallix::cli {

namespace {

uint16_t& ConfigWord(int word) {
    uint16_t* const words[] = {&g_config.config0, &g_config.config1, &g_config.config2,
                               &g_config.config3, &g_config.config4, &g_config.config5};
    return *words[word];
}

// Sets the words as the Preferences would. A word given here can hold what
// no Preferences page offers (an RPN depth of 31, a 15th digit setting), and
// later code indexes tables with those fields: they are brought into range
// exactly as when the word is loaded from a store.
bool ApplyConfig(const Options& options) {
    if (options.config.empty()) return false;
    bool inputMethodChanged = false;
    for (const ConfigSetting& setting : options.config) {
        ConfigWord(setting.word) = setting.value;
        g_configDirty = true;
        inputMethodChanged = inputMethodChanged || setting.word == 1;
    }
    ClampRpnStackSize();
    SanitizeLoadedRecords();
    return inputMethodChanged;
}

}  // namespace

std::optional<std::string> StartUp(const Options& options, Runner& runner) {
    ResetAllRecords();
    ResetUndo();
    if (options.store) {
        const StoreResult loaded = LoadStore(*options.store, options.registry);
        if (!loaded.ok) return loaded.message;
        if (!loaded.message.empty()) std::fprintf(stderr, "tallix-cli: %s\n", loaded.message.c_str());
    } else {
        LoadWithoutStore(options.registry);
    }
    ApplyHostSettings(options);
    runner.ShowView();
    if (ApplyConfig(options)) runner.ExecuteKey(ConfiguredInputMethodKey());
    return std::nullopt;
}

}  // namespace tallix::cli
