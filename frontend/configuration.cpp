// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/configuration.h"

#include <algorithm>

namespace tallix {

// Gives access to the configuration words and the user keys, which live in the globals g_config
// and g_userKeys. Writers change those globals directly and set g_configDirty or g_userKeysDirty
// to mark them for saving.
ConfigRecord Configuration() { return g_config; }

void WritePreferences(const ConfigRecord& config) {
    // Held across the whole-record copy, so a version in the caller's record never replaces the
    // stored one.
    const uint16_t version = g_config.configVersion;
    g_config = config;
    g_config.configVersion = version;
    g_configDirty = true;
    SetEntryFlag(entry_flag::kShowMode, false);
}

void SetInputMethod(InputMethod method) {
    // Each bit is set or cleared from its own comparison, so the two are never on together.
    SetBit(g_config.config1, config1_field::kRpn, method == InputMethod::Rpn);
    SetBit(g_config.config1, config1_field::kPrecedence, method == InputMethod::Precedence);
    SetModeFlag(mode_flag::kRpn, method == InputMethod::Rpn);
    SetModeFlag(mode_flag::kPrecedence, method == InputMethod::Precedence);
    g_configDirty = true;
}

void SetUserKeys(std::span<const FunctionCode, kUserKeyCount> keys, bool integer) {
    if (!std::equal(keys.begin(), keys.end(), g_userKeys.keys.begin())) {
        std::copy(keys.begin(), keys.end(), g_userKeys.keys.begin());
        g_userKeysDirty = true;
    }
    if (integer != HasBit(g_config.config4, config4_field::kIntegerUserKeys)) {
        SetBit(g_config.config4, config4_field::kIntegerUserKeys, integer);
        g_configDirty = true;
    }
}

}  // namespace tallix
