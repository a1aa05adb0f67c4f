// The window and tallix-cli on one store, driven as a person and a script
// would: what one writes the other sees, an idle window shows another
// program's commit by itself, and a store that cannot take the state is said
// once, not silently dropped.

#include <QTest>

#include "app/calc_frame.h"
#include "app/startup.h"
#include "../file_size_limit.h"
#include "engine/records.h"
#include "calculator_under_test.h"
#include "scripted_boxes.h"

namespace tallix {

class StoreSharingTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    ScriptedBoxes boxes_;

    // The keys go to the window; the calculator itself holds the focus, as
    // after a click on its face.
    void type(const QString& text) {
        frame()->setFocus();
        CalculatorUnderTest::type(text);
    }

private slots:
    void initTestCase() {
        useTemporaryHome();
        answerMessageBoxesWith(&boxes_);
    }

    void init() {
        boxes_.titles.clear();
        startAfresh();
    }

    void cleanup() { end(); }

    void aKeyInTheWindowIsInTheStoreAtOnce() {
        type("42S07");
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
};

}  // namespace tallix

QTEST_MAIN(tallix::StoreSharingTest)
#include "store_sharing_test.moc"
