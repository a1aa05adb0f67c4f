// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/store_watcher.h"

#include <array>

namespace tallix {
namespace {

// When the store is looked at after a change, in milliseconds after the
// last change of the burst: the later looks are for a commit whose disk
// write took that long.
constexpr std::array<int, 3> kLookDelaysMs = {0, 50, 500};

}  // namespace

StoreWatcher::StoreWatcher(std::vector<std::filesystem::path> files, QObject* parent)
    : QObject(parent), files_(std::move(files)) {
    next_.setSingleShot(true);
    connect(&next_, &QTimer::timeout, this, &StoreWatcher::Look);
    const auto onChange = [this] {
        // A file that was replaced or is new (the log a first commit makes)
        // is watched from now on; the system forgets a file that went away.
        WatchWhatExists();
        looks_ = 0;
        next_.start(kLookDelaysMs[0]);
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, onChange);
    WatchWhatExists();
}

void StoreWatcher::Look() {
    emit Changed();
    if (++looks_ < kLookDelaysMs.size()) next_.start(kLookDelaysMs[looks_] - kLookDelaysMs[looks_ - 1]);
}

void StoreWatcher::Stop() {
    next_.stop();
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    files_.clear();
}

void StoreWatcher::WatchWhatExists() {
    const QStringList watched = watcher_.files() + watcher_.directories();
    QStringList missing;
    for (const std::filesystem::path& file : files_) {
        const QString name = QString::fromStdString(file.string());
        if (!watched.contains(name) && std::filesystem::exists(file)) missing << name;
    }
    if (!missing.isEmpty()) watcher_.addPaths(missing);
}

}  // namespace tallix
