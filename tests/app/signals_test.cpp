// SPDX-License-Identifier: GPL-3.0-or-later
// The program ended by a signal, as a logout or Ctrl+C ends it, saves its
// state first: also while the first-start dialog is open.

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "core/records.h"
#include "store/record_store.h"
#include "store/state_io.h"
#include "temporary_home.h"

namespace tallix {

class SignalsTest : public QObject {
    Q_OBJECT

private:
    // Starts the program on its own folders, waits until it has written its
    // store, sends the signal and returns whether it ended by itself.
    static bool EndsSavedAfter(int signal, const QTemporaryDir& dir, bool firstStart) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        UseTemporaryHome(dir, env);
        program.setProcessEnvironment(env);
        program.start(TALLIX_PROGRAM, {});
        if (!program.waitForStarted()) return false;
        // The handlers are in place before the store is opened, so once the
        // file is there the signal is the program's to handle.
        const QString store = dir.filePath("data/tallix/tallix.db");
        if (!QTest::qWaitFor([&] { return QFile::exists(store); }, 20000)) return false;
        QTest::qWait(firstStart ? 300 : 200);
        ::kill(static_cast<pid_t>(program.processId()), signal);
        return program.waitForFinished(10000) && program.exitStatus() == QProcess::NormalExit &&
               program.exitCode() == 0;
    }

    static bool StoreHoldsTheEngineRecord(const QTemporaryDir& dir) {
        const std::filesystem::path path = dir.filePath("data/tallix/tallix.db").toStdString();
        if (!OpenStore(path)) return false;
        CalcState state{};
        size_t size = sizeof state;
        const bool found = ReadRecord(&state, size, record_id::kState) && size == sizeof state;
        CloseStore();
        return found && state.version == kRecordVersion;
    }

private slots:
    void signalsEndTheProgramWithTheStateSaved_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("SIGTERM in the first-start dialog") << int(SIGTERM) << true;
        QTest::newRow("SIGINT in the main loop") << int(SIGINT) << false;
        QTest::newRow("SIGHUP in the main loop") << int(SIGHUP) << false;
    }

    void signalsEndTheProgramWithTheStateSaved() {
        QFETCH(int, signal);
        QFETCH(bool, firstStart);
        QTemporaryDir dir;
        if (!firstStart) {
            // An earlier run's configuration: no first-start dialog this time.
            ResetAllRecords();
            QVERIFY(OpenStore(dir.filePath("data/tallix/tallix.db").toStdString()));
            g_configDirty = true;
            QVERIFY(SaveState());
            CloseStore();
        }
        QVERIFY(EndsSavedAfter(signal, dir, firstStart));
        QVERIFY(StoreHoldsTheEngineRecord(dir));
    }
};

}  // namespace tallix

QTEST_GUILESS_MAIN(tallix::SignalsTest)
#include "signals_test.moc"
