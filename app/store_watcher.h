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
    // Lets go of the files, early in the end of a run: the system lets go of
    // a watch some milliseconds later, and the program would wait for that
    // when it closes the watcher at its very end.
    void Stop();

signals:
    // For each burst of changes, from the event loop: at once, and again a
    // little later and a while later. A commit writes its pages to the log
    // first and becomes visible only when the log's index, which the system
    // reports no change of, says so after the disk has the pages; the later
    // looks find a commit that was not yet visible at the first.
    void Changed();

private:
    void WatchWhatExists();
    void Look();

    std::vector<std::filesystem::path> files_;
    QFileSystemWatcher watcher_;
    QTimer next_;
    size_t looks_ = 0;
};

}  // namespace tallix
