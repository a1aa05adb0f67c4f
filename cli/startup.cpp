// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/startup.h"

#include <filesystem>

#include "cli/host_settings.h"
#include "core/records.h"
#include "engine/tape/tape.h"
#include "platform/paths.h"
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

// With a store the application's registry folder is read unless another is
// given; without one, only a registry folder that is given.
std::optional<std::filesystem::path> RegistryFolder(const Options& options) {
    if (options.registry) return std::filesystem::path(*options.registry);
    if (options.store) return DefaultRegistryRoot();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StartUp(const Options& options, Runner& runner) {
    const std::filesystem::path store = options.store ? std::filesystem::path(*options.store) : std::filesystem::path();
    const CalculatorStart start = OpenCalculator(store, RegistryFolder(options), StoreHold::WholeRun);
    if (!start.store.ok) return "cannot use the store '" + *options.store + "': " + start.store.reason;
    ApplyHostSettings(options);
    // A run that neither keeps nor shows its tape does not print one: the
    // recorder's formatting is the larger part of a key's cost.
    SetTapeRecording(options.store || options.tape || options.json);
    Calculator& calculator = runner.calculator();
    calculator.ShowLoadedState();
    if (ApplyConfig(options)) calculator.ExecuteKey(ConfiguredInputMethodKey());
    runner.BeginKeys();
    return std::nullopt;
}

}  // namespace tallix::cli
