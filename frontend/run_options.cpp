// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/run_options.h"

#include "core/records.h"
#include "engine/tape/tape.h"
#include "frontend/calculator.h"
#include "platform/clock.h"
#include "platform/file_replace.h"
#include "store/load_sanitizer.h"

namespace tallix {

namespace {

// Applies a run's settings before its first key and writes the tape to a file. StartRun sets the
// locale and clock before the loaded state is shown, then puts the configuration words straight
// into g_config. ConfigWord returns a reference to the live word, and its index must be 0 to 5.
uint16_t& ConfigWord(int word) {
    uint16_t* const words[] = {&g_config.config0, &g_config.config1, &g_config.config2,
                               &g_config.config3, &g_config.config4, &g_config.config5};
    return *words[word];
}

// Sets the words as the Preferences would; whether one set the input method.
bool ApplyConfig(const std::vector<ConfigSetting>& config) {
    if (config.empty()) return false;
    bool inputMethodChanged = false;
    for (const ConfigSetting& setting : config) {
        ConfigWord(setting.word) = setting.value;
        g_configDirty = true;
        // Setting word 1 counts even when the value stays the same.
        inputMethodChanged = inputMethodChanged || setting.word == 1;
    }
    // Run once after the loop, so that the words are checked together as they finally stand.
    ClampRpnStackSize();
    SanitizeLoadedRecords();
    return inputMethodChanged;
}

}  // namespace

void Calculator::StartRun(const RunSetup& setup) {
    if (setup.locale) platform::SetTextLocale(*setup.locale);
    if (setup.now) platform::FixLocalTime(*setup.now);
    SetTapeRecording(setup.recordTape);
    ShowLoadedState();
    // The words must be in place first, because the key is chosen from the configuration.
    if (ApplyConfig(setup.config)) ExecuteKey(ConfiguredInputMethodKey());
}

std::optional<std::string> WriteTapeFile(const std::string& path, TapeFormat format) {
    return platform::ReplaceFile(path, TapeDocument(format));
}

}  // namespace tallix
