// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in the starting terminal) end
// the program through the event loop, as the quit command does, so the state
// is saved on the way out.

#include <QObject>

class QSocketNotifier;

namespace tallix {

class UnixSignalQuit : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalQuit(QObject* parent = nullptr);
    ~UnixSignalQuit() override;

signals:
    void QuitRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tallix
