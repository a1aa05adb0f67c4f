// SPDX-License-Identifier: GPL-3.0-or-later
// The window and tallix-cli on one store, driven as a person and a script
// would: what one writes the other sees, an idle window shows another
// program's commit by itself, and a store that cannot take the state is said
// once, not silently dropped.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include <sqlite3.h>

#include <QLabel>
#include <QProcess>
#include <QTest>

#include "app/calc_frame.h"
#include "app/startup.h"
#include "calculator_under_test.h"
#include "core/records.h"
#include "panes/keyboard_wnd.h"
#include "panes/main_display.h"
#include "scripted_boxes.h"
#include "store/record_store.h"
#include "store_held.h"
#include "tests/support/file_size_limit.h"

namespace tallix {

namespace {

bool Writable(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

// A store file nobody may write, for as long as it lives: its mode says so,
// and for a superuser, whom the mode does not stop, the immutable attribute.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file) : file_(std::move(file)) {
        ::chmod(file_.c_str(), 0444);
        if (Writable(file_))
            immutable_ = QProcess::execute("chattr", {"+i", QString::fromStdString(file_.string())}) == 0;
    }
    ~ReadOnlyFile() {
        if (immutable_) QProcess::execute("chattr", {"-i", QString::fromStdString(file_.string())});
        ::chmod(file_.c_str(), 0644);
    }
    bool holds() const { return !Writable(file_); }

private:
    std::filesystem::path file_;
    bool immutable_ = false;
};

// Another program's view of the store: SQLite's count of the commits made by
// other connections since this one opened it.
class StoreReader {
public:
    explicit StoreReader(const std::filesystem::path& store) {
        if (sqlite3_open_v2(store.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~StoreReader() { sqlite3_close(db_); }
    StoreReader(const StoreReader&) = delete;
    StoreReader& operator=(const StoreReader&) = delete;

    // -1 when the store cannot be read.
    sqlite3_int64 commitsSeen() const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_int64 version = -1;
        if (db_ && sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            version = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
        return version;
    }

private:
    sqlite3* db_ = nullptr;
};

// What the reader saw of the store each time the widget was painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, const StoreReader& reader) : reader_(reader) { widget->installEventFilter(this); }
    std::vector<sqlite3_int64> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen.push_back(reader_.commitsSeen());
        return false;
    }

private:
    const StoreReader& reader_;
};

}  // namespace

class StoreSharingTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    // The keys go to the window; the calculator itself holds the focus, as
    // after a click on its face.
    void type(const QString& text) {
        frame()->setFocus();
        CalculatorUnderTest::type(text);
    }

    // A tallix-cli run that reads its keys from standard input, holding the
    // store until the input ends; started once it holds it.
    void startScript(QProcess& script, const QByteArray& keys) {
        script.start(TALLIX_CLI, {"--store", QString::fromStdString(storePath().string()), "--registry",
                                  dir().filePath("registry"), "-"});
        QVERIFY(script.waitForStarted());
        script.write(keys);
        QTRY_VERIFY_WITH_TIMEOUT(StoreFileIsHeld(storePath()), 10000);
    }
    QString endScript(QProcess& script) {
        script.closeWriteChannel();
        if (!script.waitForFinished(20000) || script.exitCode() != 0) return "failed: " + script.readAllStandardError();
        return QString::fromUtf8(script.readAllStandardOutput()).trimmed();
    }

    void removeStoreFiles() const {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storePath().string() + suffix);
    }

private slots:
    void initTestCase() { setUpRun(); }

    void init() { setUpTest(); }

    void cleanup() { tearDownTest(); }

    void aKeyInTheWindowIsInTheStoreAtOnce() {
        type("42S07");
        QCOMPARE(cli({"RCL", "07"}), QString("42."));
    }

    // The screen does not wait for the disk: a typed digit is drawn while
    // its commit is still to come, and it is committed before the key has
    // been handled, so the next key and the end of the run find it stored.
    void aKeyIsDrawnBeforeItsCommitAndStoredBeforeTheNextKey() {
        type("4");
        const StoreReader reader(storePath());
        PaintWatch watch(frame()->Display(), reader);
        QCoreApplication::processEvents();
        watch.seen.clear();
        const sqlite3_int64 before = reader.commitsSeen();
        QVERIFY(before >= 0);

        type("2");
        QVERIFY(reader.commitsSeen() != before);
        QTRY_VERIFY(!watch.seen.empty());
        QCOMPARE(watch.seen.front(), before);
        type("S07");
        QCOMPARE(cli({"RCL", "07"}), QString("42."));
    }

    void anIdleWindowShowsTheCliWriteAndKeepsItThroughItsOwnSave() {
        type("5=");
        QCOMPARE(cli({"777", "STO", "06"}), QString("777."));
        QTRY_COMPARE_WITH_TIMEOUT(g_regs.reg[6], 777.0, 2000);
        QCOMPARE(g_calc.stackValue[0], 777.0);

        type("1+2=");
        frame()->hide();  // the window's save on hiding
        QCOMPARE(cli({"RCL", "06"}), QString("777."));
        QCOMPARE(g_regs.reg[6], 777.0);
        QVERIFY(boxes_.titles.isEmpty());
    }

    void aFullStoreIsSaidOnceAndTheWorkSavedWhenItCanBe() {
        type("3");
        {
            const testing::FileSizeLimit full(std::filesystem::file_size(storePath().string() + "-wal"));
            type("S02");
            type("4+5=");
            frame()->hide();
            frame()->show();
            frame()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frame()));
            QCOMPARE(boxes_.titles, QStringList{"State Not Saved"});
        }
        type("1");
        QCOMPARE(boxes_.titles.size(), 1);
        QCOMPARE(cli({"RCL", "02"}), QString("3."));
    }

    void aStoreThatCannotBeOpenedIsSaidOnce() {
        end();
        std::filesystem::remove(storePath());
        std::filesystem::create_directory(storePath());
        ResetAllRecords();
        start();
        type("12+3=");
        QCOMPARE(g_calc.stackValue[0], 15.0);
        QCOMPARE(boxes_.titles, QStringList{"State Not Saved"});
    }

    // A store that can be read but not written shows its state, and the
    // window says at once that nothing will be saved; no first-start dialog.
    void aStoreThatCannotBeWrittenIsShownAndSaidAtTheStart() {
        type("42S07");
        end();
        {
            const ReadOnlyFile readOnly(storePath());
            if (!readOnly.holds()) QSKIP("the store file cannot be made read-only here");
            ResetAllRecords();
            start();
            QCOMPARE(boxes_.titles, QStringList{"State Not Saved"});
            QVERIFY2(boxes_.texts.front().contains("cannot be written"), qPrintable(boxes_.texts.front()));
            QVERIFY(boxes_.texts.front().contains("The state shown is the one the store holds."));
            QVERIFY(!firstStart());
            QCOMPARE(g_regs.reg[7], 42.0);
            type("1+2=");
            QCOMPARE(g_calc.stackValue[0], 3.0);
            QCOMPARE(boxes_.titles.size(), 1);
            end();
        }
        ResetAllRecords();
        start();
        QCOMPARE(g_regs.reg[7], 42.0);
    }

    // Nothing to read where a folder is in the store's place: the defaults,
    // said at once, and no first-start dialog whose choice could not be kept.
    void aFolderInTheStoresPlaceIsSaidAtTheStartAndIsNoFirstStart() {
        end();
        removeStore();
        std::filesystem::create_directory(storePath());
        ResetAllRecords();
        start();
        QCOMPARE(boxes_.titles, QStringList{"State Not Saved"});
        QVERIFY(boxes_.texts.front().contains("The calculator starts from its defaults."));
        QVERIFY(!firstStart());
    }

    // A damaged store is kept aside, and the window says so, not only the terminal.
    void aDamagedStoreIsSaidInTheWindow() {
        end();
        removeStore();
        std::ofstream(storePath()) << "not a database, but someone's notes";
        ResetAllRecords();
        start();
        QCOMPARE(boxes_.titles, QStringList{"Damaged Store Kept Aside"});
        QVERIFY2(boxes_.texts.front().contains("tallix.db.damaged"), qPrintable(boxes_.texts.front()));
        type("5S01");
        QCOMPARE(cli({"RCL", "01"}), QString("5."));
    }

    // Keys typed while a script holds the store wait, said below the keypad
    // and in the title, and run on the script's state once it ends: none is
    // lost, and the script's work stays too.
    void keysTypedWhileAScriptHoldsTheStoreRunOnItsStateWhenItEnds() {
        type("7S05");
        const int keypadHeight = frame()->CurrentKeypad()->height();
        const int windowHeight = frame()->height();
        QProcess script;
        startScript(script, "1 STO + 0 5\n");
        type("3S+05");
        QCOMPARE(frame()->Commands().PendingKeys(), 5u);
        QVERIFY(frame()->StoreWaitLine()->isVisible());
        QCOMPARE(frame()->StoreWaitLine()->text(), QString("5 keys wait for the store"));
        QCOMPARE(frame()->windowTitle(), QString("Tallix (waiting for the store)"));
        QCOMPARE(g_regs.reg[5], 7.0);
        // The window grows by the line instead of squeezing the keypad.
        QCOMPARE(frame()->CurrentKeypad()->height(), keypadHeight);

        QCOMPARE(endScript(script), QString("1."));
        QTRY_COMPARE_WITH_TIMEOUT(frame()->Commands().PendingKeys(), 0u, 5000);
        QCOMPARE(g_regs.reg[5], 11.0);
        QVERIFY(!frame()->StoreWaitLine()->isVisible());
        QCOMPARE(frame()->height(), windowHeight);
        QCOMPARE(frame()->windowTitle(), QString("Tallix"));
        QCOMPARE(cli({"RCL", "05"}), QString("11."));
        QVERIFY(boxes_.titles.isEmpty());
    }

    // Quit with keys waiting asks first: they would be lost if the store
    // stayed busy. Cancel keeps them, and they run when the script ends.
    void quittingWithKeysWaitingAsksFirst() {
        QProcess script;
        startScript(script, "1\n");
        type("5");
        boxes_.answer = false;
        command("Quit")->trigger();
        QCOMPARE(boxes_.titles, QStringList{"Keys Waiting for the Store"});
        QCOMPARE(frame()->Commands().PendingKeys(), 1u);
        // The script's 1 is still being typed; the window's 5 goes on with it.
        QCOMPARE(endScript(script), QString("1"));
        QTRY_COMPARE_WITH_TIMEOUT(frame()->Commands().PendingKeys(), 0u, 5000);
        QCOMPARE(cli({}), QString("15"));
    }

    // Started while a script holds the store, the window shows the state the
    // store holds (after the store's timeout), and keys wait for the script
    // as they do in a running window.
    void aWindowStartedWhileAScriptHoldsTheStoreShowsItsStateAndKeysWait() {
        type("7S05");
        end();
        QProcess script;
        startScript(script, "1 STO + 0 5\n");
        ResetAllRecords();
        start();
        QVERIFY(!firstStart());
        QCOMPARE(g_regs.reg[5], 7.0);
        type("3S+05");
        QCOMPARE(frame()->Commands().PendingKeys(), 5u);
        QCOMPARE(endScript(script), QString("1."));
        QTRY_COMPARE_WITH_TIMEOUT(frame()->Commands().PendingKeys(), 0u, 5000);
        QCOMPARE(g_regs.reg[5], 11.0);
        QCOMPARE(cli({"RCL", "05"}), QString("11."));
        QVERIFY2(boxes_.titles.isEmpty(), qPrintable(boxes_.titles.join(", ")));
    }

    // Deleted under the running window, the store comes back by itself with
    // everything the window holds, and the user is told once.
    void aDeletedStoreIsMadeAgainWithTheWindowsState() {
        type("42S07");
        removeStoreFiles();
        QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(storePath()), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(boxes_.titles, QStringList{"State Kept in a New Store"}, 2000);
        QCOMPARE(cli({"RCL", "07"}), QString("42."));
        type("1S08");
        QCOMPARE(cli({"RCL", "08"}), QString("1."));
        QCOMPARE(boxes_.titles.size(), 1);
    }

    // A script that made a new store there first started from nothing; the
    // window's state is the user's work, and it takes the new store's place.
    void aStoreAScriptMadeAfterTheDeletionTakesTheWindowsState() {
        type("1+2=42S07");
        removeStoreFiles();
        // The window's idle check cannot run while this test waits for the script.
        QCOMPARE(cli({"7", "+", "1", "=", "5", "STO", "08"}), QString("5."));
        QTRY_COMPARE_WITH_TIMEOUT(boxes_.titles, QStringList{"State Kept in a New Store"}, 2000);
        QVERIFY2(boxes_.texts.front().contains("Another program had already made a new store"),
                 qPrintable(boxes_.texts.front()));
        QCOMPARE(cli({"RCL", "08"}), QString("0."));
        // The tape too is the window's, not a mix of both.
        QCOMPARE(cli({"--tape", "RCL", "07"}), QString("42.\n1 + 2 = 3\nSTO 07 ← 42\nRCL 08 = 0\nRCL 07 = 42"));
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::StoreSharingTest)
#include "store_sharing_test.moc"
