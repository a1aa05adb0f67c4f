#pragma once
// Points the program's settings, data and cache folders into a test's
// temporary folder, so a test never reads or writes the user's.

#include <QFile>
#include <QTemporaryDir>

namespace tallix {

inline void UseTemporaryHome(const QTemporaryDir& dir) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath("cache")));
}

}  // namespace tallix
