// SPDX-License-Identifier: GPL-3.0-or-later
// The tape kept as a finance user keeps it: saved as text or CSV through the
// file dialog (its folder remembered), printed through the preview, and a
// save that fails saying why with nothing lost. Keys and answers are typed
// into the windows as a person types them.

#include <cerrno>
#include <cstring>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/calc_frame.h"
#include "app/tape_panel.h"
#include "app/tape_print_module.h"
#include "calculator_under_test.h"
#include "engine/tape/tape.h"
#include "platform/clock.h"
#include "scripted_boxes.h"
#include "tests/support/csv_reader.h"

namespace tallix {

class TapeFilesTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    CTapePanel* panel() const { return frame()->TapePanel(); }
    QAbstractItemModel* lines() const { return panel()->List()->model(); }
    QString line(int row) const { return lines()->index(row, 0).data().toString(); }
    QStringList tapeLines() const {
        QStringList all;
        for (int row = 0; row < lines()->rowCount(); ++row) all << line(row);
        return all;
    }
    QString folder(const QString& name) const {
        QDir(dir().path()).mkpath(name);
        return dir().filePath(name);
    }
    static QString read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The save dialog answered with the file name typed as a user types it;
    // the folder it opened in is kept in openedIn.
    void answerSaveWith(const QString& name, QString* openedIn = nullptr) {
        modal_.expect<QFileDialog>([name, openedIn](QFileDialog* dialog) {
            if (openedIn) *openedIn = dialog->directory().absolutePath();
            QWidget* field = QApplication::focusWidget();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, name);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        });
    }

    // Opens the tape's menu from the keyboard and chooses the item this many
    // places up from its bottom.
    void chooseFromTapeMenu(const QString& item, int upFromBottom) {
        for (int i = 0; i < 6 && !(QApplication::focusWidget() == panel()->List()); ++i) press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel()->List());
        QString chosen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            poll.stop();
            for (int i = 0; i < upFromBottom; ++i) QTest::keyClick(menu->windowHandle(), Qt::Key_Up);
            if (menu->activeAction()) chosen = menu->activeAction()->text();
            QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        });
        poll.start(10);
        press(Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(chosen, item);
    }

private slots:
    void initTestCase() { setUpRun({.dialogWatchMs = 10000}); }

    void init() {
        QSettings().clear();
        platform::FixLocalTime({2027, 1, 3, 9, 41, 7});
        setUpTest();
        press(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(panel()->isVisible());
        type("2+3=");
        type("4*5=");
        type("1000/7=");
    }

    void cleanup() {
        tearDownTest();
        platform::UseSystemClock();
    }

    void savedAsCsvFromTheViewMenuThenAsTextFromTheTapesMenu() {
        const QString first = folder("reports");
        QSettings().setValue("tape/saveFolder", first);
        answerSaveWith("expenses.csv");
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(modal_.answered(), "the save dialog did not open or stayed open");

        const std::optional<std::vector<testing::CsvRecord>> records =
            testing::ReadCsv(read(first + "/expenses.csv").toStdString());
        QVERIFY(records);
        QCOMPARE(records->size(), size_t(4));
        QCOMPARE((*records)[0], (testing::CsvRecord{"expression", "result", "label", "time"}));
        const QStringList shown = tapeLines();
        for (int i = 0; i < shown.size(); ++i) {
            const testing::CsvRecord& record = (*records)[static_cast<size_t>(i) + 1];
            QCOMPARE(QString::fromStdString(record[0] + " = " + record[1]), shown[i]);
            QCOMPARE(record[3], std::string("2027-01-03T09:41:07"));
        }
        QCOMPARE(QString::fromStdString((*records)[2][1]), QString("20"));

        // The next save opens where the last one went; a name without a
        // suffix is a text file.
        QString openedIn;
        answerSaveWith("invoice", &openedIn);
        chooseFromTapeMenu("Save Tape As...", 3);
        QVERIFY2(modal_.answered(), "the save dialog did not open or stayed open");
        QCOMPARE(openedIn, QDir(first).absolutePath());
        QCOMPARE(read(first + "/invoice.txt"), shown.join('\n') + '\n');
    }

    // The type chosen in the dialog (with the keyboard, in its list of
    // types) gives a name typed without a suffix its suffix and form.
    void theTypeChosenInTheDialogGivesTheForm() {
        const QString into = folder("chosen");
        QSettings().setValue("tape/saveFolder", into);
        modal_.expect<QFileDialog>([](QFileDialog* dialog) {
            QWidget* field = QApplication::focusWidget();
            for (int i = 0; i < 12 && !qobject_cast<QComboBox*>(QApplication::focusWidget()); ++i) {
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
            }
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Down);
            for (int i = 0; i < 12 && QApplication::focusWidget() != field; ++i) {
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab);
            }
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, "summary");
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        });
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(modal_.answered(), "the save dialog did not open or stayed open");
        QCOMPARE(QDir(into).entryList(QDir::Files), QStringList{"summary.csv"});
        const std::optional<std::vector<testing::CsvRecord>> records =
            testing::ReadCsv(read(into + "/summary.csv").toStdString());
        QVERIFY(records);
        QCOMPARE(records->size(), size_t(lines()->rowCount() + 1));
    }

    void aSaveThatFailsSaysWhyAndLosesNothing() {
        QFile plain(dir().filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QStringList before = tapeLines();
        const QString target = dir().filePath("plain") + "/tape.txt";
        answerSaveWith(target);
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(modal_.answered(), "the save dialog did not open or stayed open");
        QCOMPARE(boxes_.titles, QStringList{"Save Tape As"});
        QVERIFY2(boxes_.texts.front().contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))),
                 qPrintable(boxes_.texts.front()));
        QVERIFY2(boxes_.texts.front().contains(QDir::toNativeSeparators(target)), qPrintable(boxes_.texts.front()));
        QCOMPARE(tapeLines(), before);
        QVERIFY(!QFile::exists(target));
        // The calculator goes on with the same state.
        type("+1=");
        QCOMPARE(lines()->rowCount(), before.size() + 1);
    }

    // Printed to a PDF file, as the print dialog's "Print to File" does: its
    // text, as pdftotext reads it, holds the date, every line and the pages' numbers.
    void thePrintedTapeHoldsTheDateTheLinesAndPageNumbers() {
        for (int i = 1; i <= 90; ++i) type(QString::number(i) + "+1=");
        const QString pdf = dir().filePath("tape.pdf");
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            PrintTape(printer, TapeToPrint());
        }
        QProcess pdftotext;
        pdftotext.start("pdftotext", {pdf, "-"});
        QVERIFY2(pdftotext.waitForFinished(20000) && pdftotext.exitCode() == 0, "pdftotext (poppler-utils) failed");
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());

        QVERIFY2(text.contains(QLocale().toString(QDate(2027, 1, 3), QLocale::LongFormat)), qPrintable(text));
        // pdftotext guesses the spaces from the gaps between glyphs, and a
        // narrow one it reads as none: the lines are compared without them.
        const auto withoutSpaces = [](QString line) { return line.remove(' '); };
        const QString printed = withoutSpaces(text);
        const QStringList shown = tapeLines();
        QCOMPARE(shown.size(), 93);
        for (const QString& line : shown) QVERIFY2(printed.contains(withoutSpaces(line) + '\n'), qPrintable(line));
        const qsizetype pages = text.count("Page ");
        QVERIFY2(pages >= 2, qPrintable(text));
        for (int page = 1; page <= pages; ++page) {
            QVERIFY2(text.contains(QString("Page %1 of %2").arg(page).arg(pages)), qPrintable(text));
        }
    }

    // Printing is a module of its own, loaded at the first Print Tape: one
    // that cannot be loaded is said, and the calculator goes on. (Before the
    // test that loads it: a module once loaded stays for the run.)
    void aPrintingModuleThatCannotBeLoadedIsSaid() {
        const QString module = QCoreApplication::applicationDirPath() + "/tallix-printing.so";
        QVERIFY(QFile::rename(module, module + ".away"));
        press(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(QFile::rename(module + ".away", module));
        QCOMPARE(boxes_.titles, QStringList{"Print Tape"});
        QVERIFY2(boxes_.texts.value(0).contains("tallix-printing.so"), qPrintable(boxes_.texts.value(0)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame()));
        const int before = lines()->rowCount();
        type("+1=");
        QCOMPARE(lines()->rowCount(), before + 1);
    }

    void ctrlPShowsThePreviewOfThePrintedTape() {
        int pages = 0;
        modal_.expect<QPrintPreviewDialog>([&pages](QPrintPreviewDialog* dialog) {
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            if (preview) pages = preview->pageCount();
            dialog->reject();
        });
        press(Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(modal_.answered(), "the print preview did not open");
        QCOMPARE(pages, 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(frame()));
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::TapeFilesTest)
#include "tape_files_test.moc"
