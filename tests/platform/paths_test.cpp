// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/paths.h"

namespace tallix {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as the string
    // literals used here do.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, which may invalidate the pointer from
        // getenv.
        if (const char* old = getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        // An old value that was empty comes back as empty, not as unset.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, BaseDirectoriesFollowTheEnvironmentOrFallBackBelowHome) {
    struct Case {
        const char* value;
        const char* data;
        const char* config;
    };
    // One value goes into both variables. Unset, empty and relative values must all give the paths
    // below HOME.
    const Case cases[] = {
        {"/srv/xdg", "/srv/xdg/tallix/tallix.db", "/srv/xdg/tallix/registry"},
        {nullptr, "/home/ann/.local/share/tallix/tallix.db", "/home/ann/.config/tallix/registry"},
        {"", "/home/ann/.local/share/tallix/tallix.db", "/home/ann/.config/tallix/registry"},
        {"relative/dir", "/home/ann/.local/share/tallix/tallix.db", "/home/ann/.config/tallix/registry"},
    };
    ScopedVariable home("HOME", "/home/ann");
    for (const Case& c : cases) {
        ScopedVariable data("XDG_DATA_HOME", c.value);
        ScopedVariable config("XDG_CONFIG_HOME", c.value);
        // Streaming a null char pointer is undefined, so the null row prints a word instead.
        EXPECT_EQ(DefaultStorePath(), c.data) << (c.value ? c.value : "unset");
        EXPECT_EQ(DefaultRegistryRoot(), c.config) << (c.value ? c.value : "unset");
    }
}

}  // namespace
}  // namespace tallix
