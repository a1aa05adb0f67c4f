// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/store_watcher.h"

namespace tallix {

StoreWatcher::StoreWatcher(std::vector<std::filesystem::path> files, QObject* parent)
    : QObject(parent), files_(std::move(files)) {
    burst_.setSingleShot(true);
    burst_.setInterval(0);
    connect(&burst_, &QTimer::timeout, this, &StoreWatcher::changed);
    const auto onChange = [this] {
        // A file that was replaced or is new (the log a first commit makes)
        // is watched from now on; the system forgets a file that went away.
        watchWhatExists();
        burst_.start();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, onChange);
    watchWhatExists();
}

void StoreWatcher::watchWhatExists() {
    const QStringList watched = watcher_.files() + watcher_.directories();
    QStringList missing;
    for (const std::filesystem::path& file : files_) {
        const QString name = QString::fromStdString(file.string());
        if (!watched.contains(name) && std::filesystem::exists(file)) missing << name;
    }
    if (!missing.isEmpty()) watcher_.addPaths(missing);
}

}  // namespace tallix
