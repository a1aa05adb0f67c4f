// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its files on this platform: the XDG base
// directories, with the home-relative defaults when a variable is unset.

#include <filesystem>

namespace tallix {

// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or relative.
std::filesystem::path DataHome();
// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or relative.
std::filesystem::path ConfigHome();
// The application's record store: <data home>/tallix/tallix.db.
std::filesystem::path DefaultStorePath();
// The folder that stands for the registry's current-user tree:
// <config home>/tallix/registry.
std::filesystem::path DefaultRegistryRoot();

}  // namespace tallix
