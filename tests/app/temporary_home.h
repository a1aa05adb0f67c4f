#pragma once
// Every window test keeps its settings, store and caches in a temporary
// folder of its own, never in the user's.

#include <QFile>
#include <QTemporaryDir>

namespace tallix {

inline void UseTemporaryHome(const QTemporaryDir& dir) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath("cache")));
}

}  // namespace tallix
