// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells when another process may have committed to the store: the system
// reports each change of the store's files as it happens (inotify through
// QFileSystemWatcher), so an idle window sleeps until something is written.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <vector>

namespace tallix {

class StoreWatcher : public QObject {
    Q_OBJECT
public:
    StoreWatcher(std::vector<std::filesystem::path> files, QObject* parent);

signals:
    // Once for each burst of changes, from the event loop: a commit writes
    // the log several times, and the store is read once for them all.
    void changed();

private:
    void watchWhatExists();

    std::vector<std::filesystem::path> files_;
    QFileSystemWatcher watcher_;
    QTimer burst_;
};

}  // namespace tallix
