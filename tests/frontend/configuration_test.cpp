// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/configuration.h"

#include <algorithm>
#include <array>

#include "frontend/state_view.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::EngineTest;

class ConfigurationTest : public EngineTest {};

// The form's copy comes back whole but for the version, which is the
// store's; the configuration is saved with the command and MODE ends.
TEST_F(ConfigurationTest, PreferencesWriteTheWordsAndKeepTheVersion) {
    const uint16_t version = g_config.configVersion;
    SetEntryFlag(entry_flag::kShowMode, true);
    g_configDirty = false;
    ConfigRecord config = Configuration();
    config.configVersion = static_cast<uint16_t>(version + 7);
    config.config0 = 3;
    config1_field::kRpnStackSize.Set(config.config1, 12);
    config.config5 = 0x0003;
    WritePreferences(config);
    EXPECT_EQ(g_config.configVersion, version);
    EXPECT_EQ(g_config.config0, 3);
    EXPECT_EQ(RpnStackSize(), 12);
    EXPECT_EQ(g_config.config5, 0x0003);
    EXPECT_TRUE(g_configDirty);
    EXPECT_FALSE(EntryFlag(entry_flag::kShowMode));
}

// Configured and in use at once, and the key that names it follows.
TEST_F(ConfigurationTest, TheInputMethodIsConfiguredAndInUse) {
    struct Case {
        InputMethod method;
        FunctionCode key;
    };
    const Case cases[] = {
        {InputMethod::Rpn, code::kRpn},
        {InputMethod::Precedence, code::kPrc},
        {InputMethod::Simple, code::kSimp},
    };
    const StateView state;
    for (const Case& test : cases) {
        g_configDirty = false;
        SetInputMethod(test.method);
        EXPECT_EQ(state.Rpn(), test.method == InputMethod::Rpn) << test.key;
        EXPECT_EQ(state.Precedence(), test.method == InputMethod::Precedence) << test.key;
        EXPECT_EQ(state.ConfiguredInputMethodKey(), test.key);
        EXPECT_TRUE(g_configDirty) << test.key;
    }
}

// Only what changed is saved: the user keys and the Integer bit each have
// their own changed flag.
TEST_F(ConfigurationTest, UserKeysMarkOnlyWhatChanged) {
    struct Case {
        bool keyChanged;
        bool integerChanged;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& test : cases) {
        SetUserKeyDefaults();
        const bool integer = HasBit(g_config.config4, config4_field::kIntegerUserKeys);
        std::array<FunctionCode, kUserKeyCount> keys{};
        std::copy(g_userKeys.keys.begin(), g_userKeys.keys.end(), keys.begin());
        if (test.keyChanged) keys[5] = code::kEnter;
        g_userKeysDirty = false;
        g_configDirty = false;
        SetUserKeys(keys, integer != test.integerChanged);
        EXPECT_EQ(g_userKeysDirty, test.keyChanged) << test.keyChanged << test.integerChanged;
        EXPECT_EQ(g_configDirty, test.integerChanged) << test.keyChanged << test.integerChanged;
        EXPECT_EQ(g_userKeys.keys[5], test.keyChanged ? code::kEnter : keys[5]);
        EXPECT_EQ(HasBit(g_config.config4, config4_field::kIntegerUserKeys), integer != test.integerChanged);
    }
}

}  // namespace
}  // namespace tallix
