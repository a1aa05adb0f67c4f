// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window test keeps its settings, store and caches in a temporary
// folder of its own, never in the user's: so does every program it starts.

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace tallix {

struct HomeFolder {
    const char* variable;
    const char* folder;  // inside the temporary folder
};
inline constexpr HomeFolder kHomeFolders[] = {
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_DATA_HOME", "data"},
    {"XDG_CACHE_HOME", "cache"},
};

inline void UseTemporaryHome(const QTemporaryDir& dir) {
    for (const HomeFolder& home : kHomeFolders) qputenv(home.variable, QFile::encodeName(dir.filePath(home.folder)));
}

inline void UseTemporaryHome(const QTemporaryDir& dir, QProcessEnvironment& program) {
    for (const HomeFolder& home : kHomeFolders) program.insert(home.variable, dir.filePath(home.folder));
}

}  // namespace tallix
