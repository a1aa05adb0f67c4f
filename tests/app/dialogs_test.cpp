// SPDX-License-Identifier: GPL-3.0-or-later
// The Enter Date, Enter Time, Customize Keyboard and About dialogs, opened
// from the calculator as a person does (keys, menus, the display, a blank
// key) and answered through the keyboard focus and mouse clicks.

#include <algorithm>
#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "app/calc_frame.h"
#include "calculator_under_test.h"
#include "core/code_rewrite.h"
#include "core/records.h"
#include "functions/date_time_entry.h"
#include "panes/keypads.h"
#include "panes/main_display.h"
#include "prefs/about_dialog.h"
#include "prefs/customize_keyboard_dialog.h"
#include "scripted_boxes.h"
#include "store/record_store.h"
#include "tests/support/civil_calendar.h"
#include "views/enter_date_dialog.h"
#include "views/enter_time_dialog.h"

namespace tallix {

namespace {

using testing::CivilMidnight;

constexpr int kDateTimePage = 7;
constexpr int kFinancialPage = 1;
constexpr int kLastSourceEntry = CCustomizeKeyboardDialog::kSourceCount - 1;  // the keypad's bottom row

// Where the guide would have been opened.
class HelpRecorder : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { anchors << url.fragment(); }

public:
    QStringList anchors;
};

void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

void ClickCell(CKeyboardWnd* keypad, Cell cell) {
    const QPointF centre = QRectF(keypad->KeyRect(cell)).center() * keypad->Zoom();
    QTest::mouseClick(keypad, Qt::LeftButton, {}, centre.toPoint());
}

// The day's, month's and year's digits in the order the locale's short date
// writes them, as the calendar's typed date takes them.
QString DigitsInShortDateOrder(const QLocale& locale, const QString& day, const QString& month, const QString& year) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QList<std::pair<qsizetype, QString>> fields{
        {format.indexOf('d'), day}, {format.indexOf('M'), month}, {format.indexOf('y'), year}};
    std::sort(fields.begin(), fields.end());
    QString digits;
    for (const auto& field : fields) digits += field.second;
    return digits;
}

PageTable Blank() {
    PageTable t;
    t.fill(kNoFunction);
    return t;
}

// The dialog's button of this text (mnemonic and all).
QPushButton* Button(QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == text) return b;
    }
    return nullptr;
}

// A click on a button, or on a check box's indicator at its left end.
void Click(QWidget* widget) {
    QVERIFY(widget);
    const bool box = qobject_cast<QCheckBox*>(widget) != nullptr;
    QTest::mouseClick(widget, Qt::LeftButton, {}, box ? QPoint(6, widget->height() / 2) : widget->rect().center());
}

// The page list's entry chosen from the keyboard: its label's mnemonic, then arrows.
void ChooseSource(CCustomizeKeyboardDialog* dialog, int entry) {
    Type(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->SourceList()));
    Type(Qt::Key_Home);
    for (int i = 0; i < entry; ++i) Type(Qt::Key_Down);
    QCOMPARE(dialog->SourceList()->currentIndex(), entry);
}

PageTable UserLayer(bool shifted) {
    PageTable layer;
    std::copy_n(g_userKeys.keys.begin() + (shifted ? kPageKeys : 0), kPageKeys, layer.begin());
    return layer;
}

}  // namespace

class DialogsTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    HelpRecorder help_;

    void typeToWindow(int key) { QTest::keyClick(frame()->windowHandle(), static_cast<Qt::Key>(key)); }

    void typeNumberToWindow(const char* number) {
        for (const char* c = number; *c != '\0'; ++c) QTest::keyClick(frame()->windowHandle(), *c);
    }

    void showPage(int page) {
        while (KeyboardPage() != page) typeToWindow(Qt::Key_Down);
    }

    // Clicks the visible keypad's key with this code in the shift level shown.
    void clickKey(FunctionCode code) {
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        for (const Cell cell : keypad->KeyCells()) {
            if (keypad->CodeAt(cell.row, cell.column, keypad->ShiftLevelShown()) == code) {
                ClickCell(keypad, cell);
                return;
            }
        }
        QFAIL(qPrintable(QString("no key for code %1").arg(code)));
    }

    void clickKeys(std::initializer_list<FunctionCode> codes) {
        for (const FunctionCode code : codes) clickKey(code);
    }

    // Runs the answer on the dialog of type T once it is the modal window;
    // an answer that leaves the dialog open fails the test, and the
    // watchdog closes a dialog nobody answers.
    template <typename T>
    void answer(std::function<void(T*)> respond) {
        modal_.expect<T>(std::move(respond));
    }

    void verifyAnswered() { QVERIFY2(modal_.answered(), "the dialog did not open or stayed open"); }

    // Clicks the date or time key of the "Date & Time" page.
    void pressDateKey(FunctionCode code) {
        showPage(kDateTimePage);
        clickKey(code);
    }

    void openKeyboardDialog(std::function<void(CCustomizeKeyboardDialog*)> respond) {
        answer<CCustomizeKeyboardDialog>(std::move(respond));
        command("Keyboard...")->trigger();
        verifyAnswered();
    }

private slots:
    void initTestCase() {
        // A dialog that nobody answers is closed, so that a fault fails the
        // test instead of hanging it.
        setUpRun({.dialogWatchMs = 5000});
        QDesktopServices::setUrlHandler("file", &help_, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    void init() {
        g_rememberedDate = {};
        g_rememberedTime = {};
        CCustomizeKeyboardDialog::LastChoices() = {};
        help_.anchors.clear();
        setUpTest();
    }

    void cleanup() { tearDownTest(); }

    // ---- Enter Date and Enter Time -----------------------------------------

    void timeDialogGivesMidnightAndNoon_data() {
        QTest::addColumn<int>("mnemonic");
        QTest::addColumn<double>("seconds");
        QTest::newRow("12 AM") << int(Qt::Key_A) << 0.0;
        QTest::newRow("12 PM") << int(Qt::Key_P) << 43200.0;
    }

    void timeDialogGivesMidnightAndNoon() {
        QFETCH(int, mnemonic);
        QFETCH(double, seconds);
        clickKeys({code::kDigit5, code::kEquals});
        answer<CEnterTimeDialog>([&](CEnterTimeDialog* dialog) {
            QCOMPARE(QApplication::focusWidget(), dialog->HourList());
            Type(Qt::Key_End);  // "12"
            Type(Qt::Key_Tab);
            Type(Qt::Key_Home);  // tens "0"
            Type(Qt::Key_Tab);
            Type(Qt::Key_Home);  // units "0"
            Type(mnemonic, Qt::AltModifier);
            QRadioButton* chosen = mnemonic == Qt::Key_P ? dialog->PmButton() : dialog->AmButton();
            QTRY_VERIFY(chosen->isChecked());
            Type(Qt::Key_Return);
        });
        pressDateKey(code::kTime);
        verifyAnswered();
        QCOMPARE(X(), seconds);
        QCOMPARE(XTag(), tag::kTime);
        QCOMPARE(Y(), 5.0);  // lifted: the 5 was a result
        QCOMPARE(RegisterValue(reg::kTime), seconds);
        // The next opening starts on the time in X.
        answer<CEnterTimeDialog>([&](CEnterTimeDialog* dialog) {
            QCOMPARE(dialog->HourList()->currentText(), QString("12"));
            QCOMPARE(dialog->TensList()->currentIndex(), 0);
            QCOMPARE(dialog->PmButton()->isChecked(), seconds > 0);
            QCOMPARE(dialog->AmButton()->isChecked(), seconds == 0);
            Type(Qt::Key_Escape);
        });
        clickKey(code::kTime);
        verifyAnswered();
    }

    void dateDialogOpensOnTheDateInX() {
        showPage(kDateTimePage);
        clickKey(code::kShift);
        clickKey(code::kNow);
        QCOMPARE(XTag(), tag::kDateTime);
        const DateTimeFields now = SplitDateTime(X());
        const CalcState before = g_calc;
        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            QCOMPARE(dialog->Calendar()->selectedDate(), QDate(now.year, now.month, now.day));
            Type(Qt::Key_Right);
            Type(Qt::Key_Escape);  // cancelled: nothing changes
        });
        clickKey(code::kDate);
        verifyAnswered();
        QCOMPARE(QByteArray::fromRawData(reinterpret_cast<const char*>(&g_calc), sizeof g_calc),
                 QByteArray::fromRawData(reinterpret_cast<const char*>(&before), sizeof before));
    }

    // The first opening starts on today; Return confirms the day the arrows
    // moved to, and the next opening starts there although X holds no date.
    void dateDialogRemembersThePickedDate() {
        const QDate today = QDate::currentDate();
        QDate picked;
        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            QCOMPARE(dialog->Calendar()->selectedDate(), today);
            Type(Qt::Key_Down);  // a week on
            Type(Qt::Key_Left);
            picked = dialog->Calendar()->selectedDate();
            Type(Qt::Key_Return);
        });
        pressDateKey(code::kDate);
        verifyAnswered();
        QCOMPARE(picked, today.addDays(6));
        QCOMPARE(X(), DateTimeToSerial({picked.year(), picked.month(), picked.day(), 0, 0, 0, 0}));
        QCOMPARE(XTag(), tag::kDate);
        QCOMPARE(RegisterValue(reg::kDate), X());

        clickKeys({code::kDigit5, code::kEquals});
        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            QCOMPARE(dialog->Calendar()->selectedDate(), picked);
            Type(Qt::Key_Escape);
        });
        clickKey(code::kDate);
        verifyAnswered();
        QCOMPARE(X(), 5.0);
    }

    void registerPrefixKeepsTheDateKeyFromTheDialog() {
        showPage(kDateTimePage);
        const FunctionCode store = TranslateKeypadCode(code::kStore);
        clickKeys({code::kShift, store});
        QCOMPARE(g_calc.pendingPrefix, store);
        clickKey(code::kDate);  // a dialog here would hang the test
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A 30-year term by the keyboard: 360 months on with Page Down from the
    // date in X, confirmed with Return.
    void dateDialogReachesALoansEnd() {
        typeNumberToWindow("2027.0103");
        pressDateKey(code::kDate);  // typed: no dialog, X becomes the date
        QCOMPARE(X(), CivilMidnight(2027, 1, 3));
        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            QCOMPARE(dialog->Calendar()->selectedDate(), QDate(2027, 1, 3));
            for (int month = 0; month < 360; ++month) Type(Qt::Key_PageDown);
            QCOMPARE(dialog->Calendar()->selectedDate(), QDate(2057, 1, 3));
            Type(Qt::Key_Return);
        });
        clickKey(code::kDate);
        verifyAnswered();
        QCOMPARE(X(), CivilMidnight(2057, 1, 3));
        QCOMPARE(XTag(), tag::kDate);
        QCOMPARE(RegisterValue(reg::kDate), X());
    }

    // The last day of 9999 typed as digits in the order of the locale's
    // short date; the calendar goes no further.
    void dateDialogReachesTheLastDayOf9999() {
        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            for (const QChar c : DigitsInShortDateOrder(dialog->Calendar()->locale(), "31", "12", "9999")) {
                Type(Qt::Key_0 + c.digitValue());
            }
            Type(Qt::Key_Return);
        });
        pressDateKey(code::kDate);
        verifyAnswered();
        QCOMPARE(X(), CivilMidnight(9999, 12, 31));
        QCOMPARE(XTag(), tag::kDate);

        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            QCalendarWidget* calendar = dialog->Calendar();
            QCOMPARE(calendar->selectedDate(), QDate(9999, 12, 31));
            Type(Qt::Key_PageDown);
            Type(Qt::Key_Right);
            QCOMPARE(calendar->selectedDate(), QDate(9999, 12, 31));
            QCOMPARE(calendar->yearShown(), 9999);
            QCOMPARE(calendar->monthShown(), 12);
            Type(Qt::Key_Home);  // back to the first of the month
            QCOMPARE(calendar->selectedDate(), QDate(9999, 12, 1));
            Type(Qt::Key_Return);
        });
        clickKey(code::kDate);
        verifyAnswered();
        QCOMPARE(X(), CivilMidnight(9999, 12, 1));
    }

    // The first day of 1904 typed as digits and confirmed; opened again on
    // it, the calendar goes no further back, End goes to the last day of the
    // month and Page Down a month on, a double click confirms, and Ctrl+Z in
    // the window takes each date back out of X.
    void dateDialogReachesTheFirstDayOf1904() {
        typeNumberToWindow("5=");
        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            for (const QChar c : DigitsInShortDateOrder(dialog->Calendar()->locale(), "01", "01", "1904")) {
                Type(Qt::Key_0 + c.digitValue());
            }
            Type(Qt::Key_Return);
        });
        pressDateKey(code::kDate);
        verifyAnswered();
        const double firstDay = CivilMidnight(1904, 1, 1);
        QCOMPARE(X(), firstDay);

        answer<CEnterDateDialog>([&](CEnterDateDialog* dialog) {
            QCalendarWidget* calendar = dialog->Calendar();
            QCOMPARE(calendar->selectedDate(), QDate(1904, 1, 1));
            Type(Qt::Key_PageUp);
            Type(Qt::Key_Left);
            QCOMPARE(calendar->selectedDate(), QDate(1904, 1, 1));
            Type(Qt::Key_End);
            QCOMPARE(calendar->selectedDate(), QDate(1904, 1, 31));
            Type(Qt::Key_PageDown);
            QCOMPARE(calendar->selectedDate(), QDate(1904, 2, 29));  // 1904 is a leap year
            auto* days = calendar->findChild<QAbstractItemView*>();
            QVERIFY(days);
            const QRect day = days->visualRect(days->currentIndex());
            QTest::mouseDClick(days->viewport(), Qt::LeftButton, {}, day.center());
        });
        clickKey(code::kDate);
        verifyAnswered();
        QCOMPARE(X(), CivilMidnight(1904, 2, 29));
        QCOMPARE(XTag(), tag::kDate);
        QTest::keyClick(frame()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(X(), firstDay);
        QTest::keyClick(frame()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(X(), 5.0);
        QCOMPARE(XTag(), kPlainNumber);
    }

    // ---- Customize Keyboard -------------------------------------------------

    void sourceTapBeforeAnyUserTapChangesNothing() {
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            ClickCell(dialog->SourceKeys(), {1, 3});
            Type(Qt::Key_Return);
        });
        QCOMPARE(UserLayer(false), Blank());
        QCOMPARE(UserLayer(true), Blank());
        QVERIFY(!g_userKeysDirty);
    }

    // A tap marks a user key; each source tap then replaces it.
    void sourceTapsAssignTheMarkedKey() {
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            ClickCell(dialog->UserKeys(), {2, 5});
            ClickCell(dialog->SourceKeys(), {1, 1});  // %T
            QCOMPARE(dialog->UserKeys()->RawCodeAt(2, 5, 0), code::kPercentTotal);
            ClickCell(dialog->SourceKeys(), {1, 2});  // the mark stays: Δ% replaces it
            Click(dialog->UserShiftedBox());
            ClickCell(dialog->SourceKeys(), {2, 6});  // mod, into the shifted layer
            Type(Qt::Key_Return);
        });
        QCOMPARE(g_userKeys.keys[kAdvancedColumns + 4], code::kDeltaPercent);
        QCOMPARE(g_userKeys.keys[kPageKeys + kAdvancedColumns + 4], code::kMod);
    }

    void copyFromFinancialMakesTheUserRowsFinancials() {
        showPage(kUserPage);
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        const QImage blank = keypad->grab().toImage();
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            ChooseSource(dialog, kFinancialPage);
            QCOMPARE(dialog->SourceList()->currentText(), QString("Financial"));
            Click(Button(dialog, "C&opy"));
            Type(Qt::Key_Return);
        });
        // The page shown is drawn again from the new keys, not from its cache.
        QVERIFY(keypad->grab().toImage() != blank);
        const PageLayers financial = PageRows(kFinancialPage);
        for (int row = 1; row <= kPageRows; ++row) {
            for (int column = 1; column <= kAdvancedColumns; ++column) {
                const size_t i = static_cast<size_t>((row - 1) * kAdvancedColumns + column - 1);
                QCOMPARE(keypad->RawCodeAt(row, column, 0), financial.plain[i]);
                QCOMPARE(keypad->CodeAt(row, column, 0), TranslateKeypadCode(financial.plain[i]));
            }
        }
        // Saved at once: the store holds the new keys already.
        UserKeysRecord stored{};
        size_t size = sizeof stored;
        QVERIFY(ReadRecord(&stored, size, record_id::kUserKeys));
        QCOMPARE(size, sizeof stored);
        QCOMPARE(stored.keys, g_userKeys.keys);
    }

    // Both layers from Financial, then the shifted one cleared: shifted, the
    // "User" page's keys show and send their plain functions.
    void clearEmptiesOnlyTheShiftedLayer() {
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            ChooseSource(dialog, kFinancialPage);
            Click(Button(dialog, "C&opy"));
            Click(dialog->UserShiftedBox());
            Click(dialog->SourceShiftedBox());
            Click(Button(dialog, "C&opy"));
            QCOMPARE(dialog->UserKeys()->RawCodeAt(1, 1, 1), PageRows(kFinancialPage).shifted[0]);
            Click(Button(dialog, "C&lear"));
            Type(Qt::Key_Return);
        });
        QCOMPARE(UserLayer(false), PageRows(kFinancialPage).plain);
        QCOMPARE(UserLayer(true), Blank());
        showPage(kUserPage);
        clickKey(code::kShift);
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        QCOMPARE(keypad->ShiftLevelShown(), 1);
        for (int column = 1; column <= kAdvancedColumns; ++column) {
            QCOMPARE(keypad->CodeAt(1, column, 1), keypad->CodeAt(1, column, 0));
        }
        clickKeys({code::kDigit1, code::kDigit2, code::kShift});
        clickKey(code::kN);  // the plain N, shifted: stores 12 in N
        QCOMPARE(RegisterValue(reg::kN), 12.0);
    }

    void cancelKeepsTheChoicesButNotTheKeys() {
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            ChooseSource(dialog, 2);
            Click(dialog->UserShiftedBox());
            Click(dialog->SourceShiftedBox());
            ClickCell(dialog->UserKeys(), {1, 1});
            ClickCell(dialog->SourceKeys(), {1, 1});
            QCOMPARE(dialog->UserKeys()->RawCodeAt(1, 1, 1), code::kAsin);
            Type(Qt::Key_Escape);
        });
        QCOMPARE(UserLayer(true), Blank());
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            QCOMPARE(dialog->SourceList()->currentText(), QString("Scientific"));
            QVERIFY(dialog->UserShiftedBox()->isChecked());
            QVERIFY(dialog->SourceShiftedBox()->isChecked());
            QCOMPARE(dialog->UserKeys()->ShiftLevelShown(), 1);
            QCOMPARE(dialog->SourceKeys()->CodeAt(1, 1, dialog->SourceKeys()->ShiftLevelShown()), code::kAsin);
            QCOMPARE(dialog->UserKeys()->RawCodeAt(1, 1, 1), kNoFunction);
            Type(Qt::Key_Escape);
        });
    }

    void commaRadixDecimalKeyIsStoredAsTheComma() {
        g_config.config5 |= config5_field::kCommaRadix;
        frame()->RefreshAfterSettings();
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            ChooseSource(dialog, kLastSourceEntry);
            ClickCell(dialog->UserKeys(), {1, 1});
            ClickCell(dialog->SourceKeys(), {1, 4});
            Type(Qt::Key_Return);
        });
        QCOMPARE(g_userKeys.keys[0], code::kComma);
    }

    void integerBoxSetsTheIntegerUserKeys() {
        openKeyboardDialog([](CCustomizeKeyboardDialog* dialog) {
            Click(dialog->IntegerBox());
            Type(Qt::Key_Return);
        });
        QVERIFY(HasBit(g_config.config4, config4_field::kIntegerUserKeys));
        ConfigRecord stored{};
        size_t size = sizeof stored;
        QVERIFY(ReadRecord(&stored, size, record_id::kConfig));
        QVERIFY(HasBit(stored.config4, config4_field::kIntegerUserKeys));
    }

    // The left third of the display set to form 2, and the blank key's
    // message taken up on its offer, both open the dialog.
    void displayTapAndBlankKeyOpenTheKeyboardDialog() {
        config3_field::kTapLeft.Set(g_config.config3, form::kCustomizeKeyboard);
        answer<CCustomizeKeyboardDialog>([](CCustomizeKeyboardDialog*) { Type(Qt::Key_Escape); });
        QTest::mouseClick(frame()->Display(), Qt::LeftButton, {}, QPoint(5, frame()->Display()->height() / 2));
        verifyAnswered();
        QCOMPARE(g_calc.lastForm, form::kCustomizeKeyboard);

        g_calc.lastForm = 1;
        showPage(kUserPage);
        boxes_.takeOffer = true;
        answer<CCustomizeKeyboardDialog>([](CCustomizeKeyboardDialog*) { Type(Qt::Key_Escape); });
        ClickCell(frame()->CurrentKeypad(), {1, 1});
        verifyAnswered();
        QCOMPARE(boxes_.titles, QStringList{"No Function"});
        QCOMPARE(boxes_.choices, QStringList{"&Keyboard..."});
        QCOMPARE(g_calc.lastForm, form::kCustomizeKeyboard);
    }

    // ---- About and help -----------------------------------------------------

    // One About command, in the Help menu, where a desktop program keeps it.
    void aboutShowsTheVersionsInUse() {
        QStringList abouts;
        for (QAction* menu : frame()->menuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->text().remove('&').startsWith("About")) abouts << menu->text() + " " + item->text();
            }
        }
        QCOMPARE(abouts, QStringList{"&Help &About Tallix..."});
        answer<CAboutDialog>([](CAboutDialog* dialog) {
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
            QVERIFY(texts.contains(QStringLiteral("Tallix™")));
            QVERIFY(texts.contains(QStringLiteral("Version " TALLIX_VERSION)));
            const QString versions = texts.filter("Running on").value(0);
            QVERIFY2(versions.contains(QString("Qt ") + qVersion()), qPrintable(versions));
            QVERIFY2(versions.contains(QRegularExpression("SQLite 3\\.\\d+")), qPrintable(versions));
            QVERIFY2(versions.contains(QRegularExpression("ICU \\d+\\.\\d+")), qPrintable(versions));
            auto* licence = dialog->findChild<QPlainTextEdit*>();
            QVERIFY(licence && licence->toPlainText().contains("Bitstream Vera"));
            QVERIFY(texts.filter(QRegularExpression("^Copyright \\(C\\) .* The Tallix developers$")).size() == 1);
            QVERIFY(texts.filter("License GPLv3+: GNU GPL version 3 or later").size() == 1);
            Type(Qt::Key_Return);
        });
        command("About Tallix...")->trigger();
        verifyAnswered();
    }

    // F1 inside each dialog opens the guide at the dialog's own section.
    void helpKeyOpensTheGuideAtTheDialogsAnchor() {
        answer<CAboutDialog>([](CAboutDialog*) {
            Type(Qt::Key_F1);
            Type(Qt::Key_Escape);
        });
        command("About Tallix...")->trigger();
        verifyAnswered();
        openKeyboardDialog([](CCustomizeKeyboardDialog*) {
            Type(Qt::Key_F1);
            Type(Qt::Key_Escape);
        });
        answer<CEnterDateDialog>([](CEnterDateDialog*) {
            Type(Qt::Key_F1);
            Type(Qt::Key_Escape);
        });
        pressDateKey(code::kDate);
        verifyAnswered();
        answer<CEnterTimeDialog>([](CEnterTimeDialog*) {
            Type(Qt::Key_F1);
            Type(Qt::Key_Escape);
        });
        clickKey(code::kTime);
        verifyAnswered();
        frame()->activateWindow();  // the offscreen platform gives the window back only when asked
        QTRY_VERIFY(QApplication::activeWindow() == frame());
        typeToWindow(Qt::Key_F1);
        QCOMPARE(help_.anchors, (QStringList{"about", "keyboard", "date", "time", "Main_Contents"}));
    }

    // Every form has its dialog now: no command of View, Options or Help is
    // disabled (Edit's follow the undo lists and the clipboard).
    void noMenuCommandIsDisabledForWantOfItsForm() {
        int commands = 0;
        for (QAction* entry : frame()->menuBar()->actions()) {
            QMenu* menu = entry->menu();
            if (!menu || menu->title().remove('&') == "Edit") continue;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                QVERIFY2(a->isEnabled(), qPrintable(a->text()));
                ++commands;
            }
        }
        QVERIFY(commands >= 16);  // the seven views and more
    }
};

}  // namespace tallix

QTEST_MAIN(tallix::DialogsTest)
#include "dialogs_test.moc"
