// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences sheet on the running calculator: every control against
// the bits it stores, Cancel and "Default", the "Tap:" group, the theme list,
// what the frame shows after OK, and the sheet used from the keyboard alone.
// Keys go to the window that has the focus; modal dialogs are answered from
// a timer, and a watchdog closes any that a failing test leaves open.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <functional>

#include "app/calc_frame.h"
#include "app/message_boxes.h"
#include "app/page_toolbar.h"
#include "calculator_under_test.h"
#include "core/records.h"
#include "panes/keypads.h"
#include "panes/main_display.h"
#include "prefs/input_method_dialog.h"
#include "prefs/preference_fields.h"
#include "prefs/preference_page.h"
#include "prefs/preferences_sheet.h"
#include "store/state_io.h"

namespace tallix {

namespace {

// Drives the sheet through its own widgets and compares what comes out of it: the configuration
// words, the engine's flags and the drawn frame. The free helpers find a control by accessible
// name and translate between a field of the preference table, a list index and the text shown. On
// top of them withSheet waits for the modal sheet, runs a test's lambda inside it and returns once
// the sheet is closed, so a test's checks on stored state come after that call. A few tests build
// a sheet directly, with an empty callback, where no dialog loop is wanted. g_config and g_calc
// are globals shared by all of this, which is why init prepares them before each test. The sheet
// writes back just the pages that were shown, so helpers turn to a field's page before using its
// control.
constexpr int kWatchdogMs = 10000;

// Searches the whole sheet, whichever page is in front, and returns the first match, so an
// accessible name has to be unique across pages. With no match the result is null, and Choose and
// ShownIndex use it unchecked: a field's name in the table must equal the accessible name of its
// control.
QWidget* Control(QWidget& sheet, const QString& name) {
    for (QWidget* w : sheet.findChildren<QWidget*>()) {
        if (w->accessibleName() == name) return w;
    }
    return nullptr;
}

// Null both when nothing has the name and when the control is not a combo box.
QComboBox* Combo(QWidget& sheet, const QString& name) { return qobject_cast<QComboBox*>(Control(sheet, name)); }

// Gives a control's state in the words the data tables use: the entry's text for a list, "on" or
// "off" for a check box. Other widgets, and a missing one, give "?", which equals none of the
// expected texts and so fails the comparison instead of crashing.
QString Shown(QWidget& sheet, const QString& name) {
    QWidget* w = Control(sheet, name);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(w)) return check->isChecked() ? "on" : "off";
    return "?";
}

// The length is passed along because a string_view need not end in a null character.
QString Name(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A page's enum value doubles as its tab index, so the order of PrefPage and the order of the tabs
// have to stay the same.
void ShowPageOf(CPreferencesSheet& sheet, const PreferenceField& field) {
    sheet.Tabs()->setCurrentIndex(static_cast<int>(field.page));
}

// Sets a control as a click or a choice in its list would.
void Choose(CPreferencesSheet& sheet, const PreferenceField& field, int index) {
    // Not just for show: OK skips pages that were never in front, so without this the choice would
    // not be written.
    ShowPageOf(sheet, field);
    switch (field.kind) {
    // For a check box index 1 means checked and anything else unchecked; for lists the index is
    // the position in the list, not the stored value. "Fixed", for example, is at position 1 of
    // "Format" but is stored as 3.
    case ControlKind::Check: qobject_cast<QCheckBox*>(Control(sheet, Name(field.name)))->setChecked(index == 1); break;
    case ControlKind::Choice: Combo(sheet, Name(field.name))->setCurrentIndex(index); break;
    // The three thirds of the display share one action list. The radio button has to be clicked
    // first, since it decides which third the list then speaks for; the other order would change
    // the third selected before.
    case ControlKind::Tap:
        QTest::mouseClick(Control(sheet, Name(field.name)), Qt::LeftButton);
        Combo(sheet, "Tap action")->setCurrentIndex(index);
        break;
    }
}

// The index the control shows now.
int ShownIndex(CPreferencesSheet& sheet, const PreferenceField& field) {
    ShowPageOf(sheet, field);
    switch (field.kind) {
    case ControlKind::Check: return qobject_cast<QCheckBox*>(Control(sheet, Name(field.name)))->isChecked() ? 1 : 0;
    case ControlKind::Choice: return Combo(sheet, Name(field.name))->currentIndex();
    case ControlKind::Tap:
        QTest::mouseClick(Control(sheet, Name(field.name)), Qt::LeftButton);
        return Combo(sheet, "Tap action")->currentIndex();
    }
    // Reached just for a kind outside the enum; no list entry has this index, so a comparison with
    // a real one fails.
    return -1;
}

// Turns the table's default from a stored value into the index ShownIndex would give. A check box
// needs no lookup because it stores 0 or 1, the same numbers as its index.
int DefaultIndex(const PreferenceField& field) {
    if (field.kind == ControlKind::Check) return static_cast<int>(field.defaultStored);
    return IndexOfStored(EntriesOf(field), field.defaultStored);
}

// A check box has no entry list to count, so its two states are given here.
int EntryCount(const PreferenceField& field) {
    return field.kind == ControlKind::Check ? 2 : static_cast<int>(EntriesOf(field).size());
}

// Lets the tables name a word by number, 0 to 5, for config0 to config5. The array is a copy made
// at each call, so the result is the value of that moment, and a number outside the range would
// read past it.
uint16_t ConfigWord(int word) {
    const uint16_t words[] = {g_config.config0, g_config.config1, g_config.config2,
                              g_config.config3, g_config.config4, g_config.config5};
    return words[word];
}

// Catches the guide's address instead of starting a browser.
class HelpCatcher : public QObject {
    Q_OBJECT
public:
    QUrl opened;
public slots:
    // Has to remain a slot, because setUrlHandler is given its name as text and calls it through
    // the meta-object system.
    void open(const QUrl& url) { opened = url; }
};

}  // namespace

// QObject must stay the first base, as moc requires. Qt Test runs the private slots as tests in
// the order declared, calls init and cleanup around each run, and feeds a test from the function
// of the same name ending in _data, once for each row.
class PreferencesTest : public QObject, public CalculatorUnderTest {
    Q_OBJECT

private:
    // Runs `answer` inside the sheet once `open` has shown it; `answer` ends
    // with the key or click that closes it.
    void withSheet(const std::function<void(CPreferencesSheet&)>& answer, const std::function<void()>& open) {
        bool answered = false;
        auto* poll = new QTimer(this);
        // The sheet runs its own event loop while `open` blocks, so the answer has to come from a
        // timer that fires inside that loop.
        connect(poll, &QTimer::timeout, this, [&, poll] {
            // Another modal dialog may be in front first, as with the input method dialog; the
            // cast gives null for it and the poll tries again 5 ms later.
            auto* sheet = qobject_cast<CPreferencesSheet*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible()) return;
            // Stopped before anything else, since the waits and clicks below process events and a
            // running timer would enter this lambda a second time.
            poll->stop();
            poll->deleteLater();
            // Shortcuts and mnemonics act in the active window only.
            sheet->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(sheet));
            answered = true;
            answer(*sheet);
            // Happens when `answer` forgot its closing key or left early at a failed check.
            // Rejecting the sheet lets `open` return, so the failure is reported and the run goes
            // on.
            if (sheet->isVisible()) {
                sheet->reject();
                QFAIL("the sheet was left open");
            }
        });
        poll->start(5);
        open();
        QVERIFY(answered);
    }

    // Opens the sheet the usual way, by its menu command; tests of other ways in pass their own
    // `open`.
    void withSheet(const std::function<void(CPreferencesSheet&)>& answer) {
        withSheet(answer, [this] { command("Preferences...")->trigger(); });
    }

    // Sends the key to the window and not to a chosen widget, so Qt routes it as real input:
    // shortcuts and mnemonics get their turn, then the control with the focus. Takes an int so
    // that a test can keep the key in a plain variable.
    static void key(CPreferencesSheet& sheet, int k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(sheet.windowHandle(), static_cast<Qt::Key>(k), modifiers);
    }
    static void confirm(CPreferencesSheet& sheet) { key(sheet, Qt::Key_Return); }

    // The offscreen platform gives the frame no activation back when a
    // dialog closes, and the page list in the menu bar would take the
    // digits as a search: the keys go to the frame's window with the frame
    // holding the focus, as after a click on the calculator.
    void typeInFrame(const QString& text) {
        frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame()));
        frame()->setFocus();
        type(text);
    }

private slots:
    // The desktop's own message boxes; a modal dialog left open by a failing
    // test would hang the run.
    void initTestCase() { setUpRun({.scriptedBoxes = false, .dialogWatchMs = kWatchdogMs}); }

    void init() {
        setUpTest();
        // Theme id 1 is the list's first entry, "Default Color". Id 0 would show the same entry,
        // but then writing the Display page could change the word although the test never touched
        // the theme.
        g_config.config0 = 1;
    }

    void cleanup() { tearDownTest(); }

    // The stored bits as the calculator defines them, control by control,
    // written by OK and shown again when the sheet reopens.
    void storedBitsOfEachControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("bits");
        // `word` picks config0 to config5, `mask` covers the field within it, and `bits` is the
        // expected value already shifted into place.
        struct Row {
            const char* control;
            const char* entry;
            int word, mask, bits;
        };
        // The bits are written out by hand and not taken from the preference table, so a wrong
        // shift or value there shows up here. Stack size 20 is 20 << 2 = 0x50 inside 0x007C.
        // Digits are stored one higher than shown, as 0 stands for "All": "0" gives 1 << 12 and
        // "12" gives 13 << 12. "Format" is stored in another order than it is listed, and a theme
        // fills its whole word with its id.
        const Row rows[] = {
            {"Input", "Simple", 1, 0x0003, 0x0000},
            {"Input", "Precedence", 1, 0x0003, 0x0002},
            {"Input", "RPN", 1, 0x0003, 0x0001},
            {"Stack size", "4", 1, 0x007C, 4 << 2},
            {"Stack size", "20", 1, 0x007C, 20 << 2},
            {"Integer", "8-bit unsigned", 1, 0x0380, 0},
            {"Integer", "16-bit signed", 1, 0x0380, 3 << 7},
            {"Format", "Standard", 1, 0x0C00, 0},
            {"Format", "Fixed", 1, 0x0C00, 3 << 10},
            {"Format", "Scientific", 1, 0x0C00, 1 << 10},
            {"Format", "Engineering", 1, 0x0C00, 2 << 10},
            {"Digits", "All", 1, 0xF000, 0},
            {"Digits", "0", 1, 0xF000, 1 << 12},
            {"Digits", "12", 1, 0xF000, 13 << 12},
            {"Shift", "Standard", 2, 0x0018, 0},
            {"Shift", "Sticky", 2, 0x0018, 0x0008},
            {"Shift", "Locking", 2, 0x0018, 0x0010},
            {"Action", "Open last form", 4, 0x3800, 4 << 11},
            {"Action", "Play macro", 4, 0x3800, 5 << 11},
            {"Long Date", "on", 2, 0x0001, 0x0001},
            {"100 Registers", "off", 2, 0x0002, 0},
            {"Backspace Drops", "on", 2, 0x0004, 0x0004},
            {"Comma Radix", "on", 5, 0x0001, 0x0001},
            {"Left", "Keyboard", 3, 0x003E, 2 << 1},
            {"Center", "Statistical", 3, 0x07C0, 9 << 6},
            {"Right", "Stack", 3, 0xF800, 3 << 11},
            {"Theme", "Dark Background", 0, 0xFFFF, 8},
            {"Theme", "Original B&W", 0, 0xFFFF, 6},
            {"Lines", "4", 2, 0x0700, 4 << 8},
            {"Basic also", "on", 2, 0x0800, 0x0800},
            {"Font", "Large", 2, 0x00E0, 3 << 5},
            {"Border", "Calculator", 2, 0x3000, 3 << 12},
            {"Quick Switch", "on", 3, 0x0001, 0x0001},
            {"ClearType", "on", 5, 0x0002, 0x0002},
            {"Show", "None", 2, 0xC000, 1 << 14},
            {"Size", "Small", 4, 0x00C0, 1 << 6},
            {"Keys", "Zoomed", 4, 0x0030, 3 << 4},
            {"Color", "Background", 4, 0x0003, 3},
            {"Active", "Swapped", 4, 0x000C, 3 << 2},
            {"Shadow", "Heavy", 4, 0x0700, 4 << 8},
        };
        for (const Row& r : rows) {
            QTest::newRow(qPrintable(QString("%1 %2").arg(r.control, r.entry)))
                << r.control << r.entry << r.word << r.mask << r.bits;
        }
    }

    void storedBitsOfEachControl() {
        QFETCH(QString, control);
        QFETCH(QString, entry);
        QFETCH(int, word);
        QFETCH(int, mask);
        QFETCH(int, bits);
        const PreferenceField* field = FindField(control.toStdString());
        QVERIFY(field);
        const ConfigRecord before = g_config;
        withSheet([&](CPreferencesSheet& sheet) {
            // The rows name entries by text, so a list's index is looked up in the sheet itself;
            // for a check box the text is "on" or "off" and the index follows directly.
            int index = entry == "on" ? 1 : 0;
            if (field->kind != ControlKind::Check) {
                ShowPageOf(sheet, *field);
                // For a tap field the control of that name is a radio button without entries. The
                // index is looked up before Choose selects the third, which relies on the list
                // holding the same entries for all three.
                QComboBox* list = field->kind == ControlKind::Tap ? Combo(sheet, "Tap action") : Combo(sheet, control);
                index = list->findText(entry);
            }
            // findText gives -1 for a text the list does not have, and setting that index would
            // empty the combo box instead of failing.
            QVERIFY(index >= 0);
            Choose(sheet, *field, index);
            confirm(sheet);
        });
        QCOMPARE(ConfigWord(word) & mask, bits);
        // Nothing outside the field moved.
        const uint16_t* words[] = {&before.config0, &before.config1, &before.config2,
                                   &before.config3, &before.config4, &before.config5};
        // Inverting the int mask also sets the bits above the 16-bit word, which the last mask
        // removes. This looks at the same word alone, and for a theme, whose mask is 0xFFFF, it
        // compares 0 with 0; the whole record is compared in everyEntryOfTheTableRoundTrips.
        QCOMPARE(ConfigWord(word) & ~mask & 0xFFFF, *words[word] & ~mask & 0xFFFF);
        withSheet([&](CPreferencesSheet& sheet) {
            ShowPageOf(sheet, *field);
            // A reopened sheet has "Left" selected, so the third in question must be clicked
            // before the list shows its action.
            if (field->kind == ControlKind::Tap) QTest::mouseClick(Control(sheet, control), Qt::LeftButton);
            const QString name = field->kind == ControlKind::Tap ? QString("Tap action") : control;
            QCOMPARE(Shown(sheet, name), entry);
            key(sheet, Qt::Key_Escape);
        });
    }

    // Every entry of every row of the table round-trips through the sheet,
    // and writing one control leaves every other field of the record alone.
    void everyEntryOfTheTableRoundTrips() {
        // A set bit that belongs to no control makes the comparison below notice a page that
        // rebuilds the whole word instead of changing its own fields.
        g_config.config4 |= config4_field::kIntegerUserKeys;  // no page's to write
        const ConfigRecord start = g_config;
        for (const PreferenceField& field : PreferenceFields()) {
            for (int index = 0; index < EntryCount(field); ++index) {
                // Starts each entry from the same record, so that one entry's result cannot hide
                // or cause a difference in the next.
                g_config = start;
                // The value expected in the record: for a check box the index itself, for a list
                // the entry's stored value, which may differ from its position.
                const unsigned stored = field.kind == ControlKind::Check
                                            ? static_cast<unsigned>(index)
                                            : EntriesOf(field)[static_cast<size_t>(index)].stored;
                {
                    // Built without being opened, and with a callback that does nothing, so Apply
                    // changes the record without running an engine function. The block destroys
                    // this sheet before the second one reads the record.
                    CPreferencesSheet sheet(frame(), [](FunctionCode) {});
                    Choose(sheet, field, index);
                    sheet.Apply();
                }
                ConfigRecord expected = start;
                // Makes the same single change on a copy of the starting record. Comparing all
                // bytes afterwards covers the chosen field and every other one in one step.
                StoreValue(field, expected, stored);
                QVERIFY2(std::memcmp(&g_config, &expected, sizeof expected) == 0,
                         qPrintable(QString("%1 entry %2").arg(Name(field.name)).arg(index)));
                CPreferencesSheet again(frame(), [](FunctionCode) {});
                QCOMPARE(ShownIndex(again, field), index);
            }
        }
    }

    void cancelAfterChangesWritesNothing() {
        // Cleared first so that the check at the end can tell whether cancelling marked the record
        // as needing a save.
        g_configDirty = false;
        const ConfigRecord before = g_config;
        // Any value but 0 would do: 0 is the form number of this sheet, so the change to 0 shows
        // that opening it was recorded.
        g_calc.lastForm = 5;
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Format"), 1);
            Choose(sheet, *FindField("Long Date"), 1);
            Choose(sheet, *FindField("Right"), 4);
            Choose(sheet, *FindField("Theme"), 7);
            Choose(sheet, *FindField("Shadow"), 4);
            key(sheet, Qt::Key_Escape);
        });
        QCOMPARE(std::memcmp(&g_config, &before, sizeof before), 0);
        QVERIFY(!g_configDirty);
        QCOMPARE(g_calc.lastForm, uint16_t{0});  // the sheet was opened, even if cancelled
    }

    // "Default" resets the controls of the page shown and no other; OK then
    // writes those defaults.
    void defaultResetsOnlyThePageShown_data() {
        // Each row gives a tab index, the texts expected on that page after "Default", and a
        // sample of texts on the other pages that must still be those of the starting record.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("defaults");  // control=entry
        QTest::addColumn<QStringList>("untouched");
        QTest::newRow("General") << 0 << QStringList{"Format=Standard",       "Digits=All",
                                                     "Input=Simple",          "Stack size=4",
                                                     "Integer=32-bit signed", "Shift=Standard",
                                                     "Action=Default",        "100 Registers=on",
                                                     "Long Date=off",         "Backspace Drops=off",
                                                     "Comma Radix=off"}
                                 << QStringList{"Lines=3", "Shadow=Heavy"};
        QTest::newRow("Display") << 1 << QStringList{"Tap action=Preferences", "Theme=Default Color", "Lines=Default",
                                                     "Font=Default",           "Border=Default",      "Basic also=off",
                                                     "Quick Switch=off",       "ClearType=off"}
                                 << QStringList{"Format=Fixed", "Shadow=Heavy"};
        QTest::newRow("Keyboard") << 2 << QStringList{"Show=Default",  "Size=Default",   "Keys=Default",
                                                      "Color=Default", "Active=Default", "Shadow=Default"}
                                  << QStringList{"Format=Fixed", "Lines=3"};
    }

    void defaultResetsOnlyThePageShown() {
        QFETCH(int, page);
        QFETCH(QStringList, defaults);
        QFETCH(QStringList, untouched);
        // Nothing at its default: every field holds another entry.
        const ConfigRecord nothingDefault{kRecordVersion, 8, 0x3CB1, 0x7B6D, 0x20C5, 0x2C7E, 0x0003};
        g_config = nothingDefault;
        withSheet([&](CPreferencesSheet& sheet) {
            // Brings each page to the front once, so that OK writes all three and a reset that
            // leaked onto another page would end up in the record.
            for (int p = 0; p < kPrefPageCount; ++p) sheet.Tabs()->setCurrentIndex(p);
            for (const PreferenceField& field : PreferenceFields()) {
                // Reading a tap field would click its radio button and move the selection away
                // from "Left". The thirds hold 2, 3 and 4 in 0x20C5, so they are not at their
                // default of 0 either.
                if (field.kind == ControlKind::Tap) continue;
                // Guards the test itself: a field already at its default would pass below even if
                // "Default" did nothing to it.
                QVERIFY2(ShownIndex(sheet, field) != DefaultIndex(field), qPrintable(Name(field.name)));
            }
            sheet.Tabs()->setCurrentIndex(page);
            QTest::mouseClick(Control(sheet, "Default"), Qt::LeftButton);
            for (const QString& pair : defaults + untouched) {
                // Works because neither a control name nor an entry text contains "=".
                const QStringList p = pair.split('=');
                QCOMPARE(Shown(sheet, p[0]), p[1]);
            }
            // Return would press "Default" again, the button with the focus.
            QTest::mouseClick(Control(sheet, "OK"), Qt::LeftButton);
        });
        ConfigRecord expected = nothingDefault;
        // Each case changes just the fields of its page, even where a word is shared between
        // pages. config2 has bits of all three: General owns 0x001F, Display 0x3FE0 and Keyboard
        // 0xC000.
        switch (page) {
        case 0:
            // Stack size 4 gives 4 << 2 = 0x10 and the 32-bit signed integer 5 << 7 = 0x280;
            // simple input, standard format and all digits are 0.
            expected.config1 = 0x0290;
            // Clears Long Date, Backspace Drops and Shift and sets the bit of "100 Registers",
            // whose default is on: 0x7B6D becomes 0x7B62.
            expected.config2 = (0x7B6D & ~0x1F) | 0x02;
            expected.config4 = 0x2C7E & ~0x3800;
            // Comma Radix, bit 0, goes off while ClearType, bit 1, belongs to the Display page and
            // stays; the next case has it the other way round.
            expected.config5 = 0x0002;
            break;
        case 1:
            expected.config0 = 1;
            expected.config2 = 0x7B6D & ~0x3FE0;
            // This word belongs to the Display page as a whole: Quick Switch off, and form 0,
            // "Preferences", for each third, though the list showed just the one selected.
            expected.config3 = 0;
            expected.config5 = 0x0001;
            break;
        default:
            expected.config2 = 0x7B6D & ~0xC000;
            // Takes away the keypad options in the low eleven bits and leaves 0x2800, the "Play
            // macro" action of the General page.
            expected.config4 = 0x2C7E & ~0x07FF;
            break;
        }
        for (int word = 0; word < 6; ++word) {
            const uint16_t words[] = {expected.config0, expected.config1, expected.config2,
                                      expected.config3, expected.config4, expected.config5};
            QCOMPARE(ConfigWord(word), words[word]);
        }
    }

    // Each third of the display keeps its own action while the radio moves.
    void tapGroupKeepsOneActionPerThird() {
        // Gives the centre a form of its own beforehand, 5 for "Constants", so that an action
        // leaking over from a neighbour would be seen. The test never changes this third, and 5
        // must still be stored at the end.
        config3_field::kTapCentre.Set(g_config.config3, 5);
        withSheet([&](CPreferencesSheet& sheet) {
            sheet.Tabs()->setCurrentIndex(1);
            QComboBox* action = Combo(sheet, "Tap action");
            QVERIFY(qobject_cast<QRadioButton*>(Control(sheet, "Left"))->isChecked());
            QCOMPARE(action->currentText(), QString("Preferences"));
            action->setCurrentIndex(action->findText("Keyboard"));
            QTest::mouseClick(Control(sheet, "Right"), Qt::LeftButton);
            // "Right" has not been set yet, so it must show its own form 0 and not the "Keyboard"
            // just chosen for "Left".
            QCOMPARE(action->currentText(), QString("Preferences"));
            action->setCurrentIndex(action->findText("Cash Flow"));
            QTest::mouseClick(Control(sheet, "Center"), Qt::LeftButton);
            QCOMPARE(action->currentText(), QString("Constants"));
            QTest::mouseClick(Control(sheet, "Left"), Qt::LeftButton);
            QCOMPARE(action->currentText(), QString("Keyboard"));
            QTest::mouseClick(Control(sheet, "Right"), Qt::LeftButton);
            QCOMPARE(action->currentText(), QString("Cash Flow"));
            confirm(sheet);
        });
        // Stored are form numbers, not list positions: "Keyboard" is the second entry but form 2,
        // because form 1 has no entry.
        QCOMPARE(config3_field::kTapLeft.Get(g_config.config3), 2u);
        QCOMPARE(config3_field::kTapCentre.Get(g_config.config3), 5u);
        QCOMPARE(config3_field::kTapRight.Get(g_config.config3), 8u);
    }

    // A stored form without an entry (1, or beyond 9) shows the first action.
    void tapOfAFormWithoutEntryShowsPreferences() {
        config3_field::kTapLeft.Set(g_config.config3, 1);
        // 17 fits the five bits of the field, so it is stored as it is and comes back as a form
        // the list does not know.
        config3_field::kTapRight.Set(g_config.config3, 17);
        CPreferencesSheet sheet(frame(), [](FunctionCode) {});
        QCOMPARE(ShownIndex(sheet, *FindField("Left")), 0);
        QCOMPARE(ShownIndex(sheet, *FindField("Right")), 0);
    }

    // The record holds a theme's id, not its place in the list. Ids 0 and 42 match no entry and
    // must fall back to the first one without leaving the box empty.
    void themeIsChosenByIdWithTheFirstAsFallback_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("shown");
        QTest::newRow("7") << 7 << "Light Background";
        QTest::newRow("8, the last") << 8 << "Dark Background";
        QTest::newRow("0, none stored") << 0 << "Default Color";
        QTest::newRow("42, no such theme") << 42 << "Default Color";
    }

    void themeIsChosenByIdWithTheFirstAsFallback() {
        QFETCH(int, id);
        QFETCH(QString, shown);
        g_config.config0 = static_cast<uint16_t>(id);
        CPreferencesSheet sheet(frame(), [](FunctionCode) {});
        sheet.Tabs()->setCurrentIndex(1);
        QComboBox* themes = Combo(sheet, "Theme");
        QCOMPARE(themes->count(), 8);
        QCOMPARE(themes->itemText(0), QString("Default Color"));
        QCOMPARE(themes->itemText(2), QString("Default B&W"));
        QCOMPARE(themes->currentText(), shown);
    }

    // OK applies everything at once: the new theme's colours are painted.
    void confirmedThemeRepaintsInItsColours() {
        const QColor white(255, 255, 255);
        const QColor darkBody(51, 51, 51);
        const QColor greyDisplay(204, 204, 204);
        CMainDisplay* display = frame()->Display();
        auto displayBackground = [display] {
            const QImage image = display->grab().toImage();
            const QRect line = display->LineRect(0);
            // Samples the middle of the first line. LineRect is in unzoomed units while the
            // grabbed image is zoomed, hence the factor on y.
            return image.pixelColor(image.width() / 2, static_cast<int>(line.center().y() * display->Zoom()));
        };
        QCOMPARE(displayBackground(), white);
        withSheet([&](CPreferencesSheet& sheet) {
            // The list is looked up as an argument, before Choose turns to the page, so the
            // controls have to exist from the moment the sheet is built.
            Choose(sheet, *FindField("Theme"), Combo(sheet, "Theme")->findText("Dark Background"));
            confirm(sheet);
        });
        QCOMPARE(CurrentTheme()->id, uint16_t{8});
        QCOMPARE(displayBackground(), greyDisplay);
        CKeyboardWnd* keypad = frame()->CurrentKeypad();
        const QImage keys = keypad->grab().toImage();
        // The bottom left corner is taken as a spot that shows the keypad's body and not a key.
        QCOMPARE(keys.pixelColor(0, keys.height() - 1), darkBody);
    }

    void confirmedQuickSwitchShowsThePageToolbar() {
        QVERIFY(!frame()->findChild<CPageToolbar*>());
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Quick Switch"), 1);
            confirm(sheet);
        });
        auto* bar = frame()->findChild<CPageToolbar*>();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // the keypad: the toolbar must follow it without gap or overlap.
        QCOMPARE(frame()->CurrentKeypad()->geometry().bottom() + 1, bar->y());
    }

    void confirmedFourLinesShowsFourStackLines() {
        QCOMPARE(frame()->Display()->LineCount(), 1);
        // Kept as a number because confirming the sheet changes the display's height.
        const int oneLine = frame()->Display()->height();
        typeInFrame("1");
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Input"), 2);
            Choose(sheet, *FindField("Lines"), 4);
            confirm(sheet);
        });
        CMainDisplay* display = frame()->Display();
        QCOMPARE(display->LineCount(), 4);
        QVERIFY(display->height() > oneLine);
        QVERIFY(!display->LineRect(3).isEmpty());
        // The keypad must have moved down by exactly what the display gained, so that the two
        // neither overlap nor leave a gap.
        QCOMPARE(frame()->CurrentKeypad()->y(), display->height());
    }

    // The Basic view keeps its one line unless "Basic also" is checked.
    void basicViewTakesTheLinesOnlyWithBasicAlso() {
        frame()->Commands().ShowBasicView();
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Lines"), 3);
            confirm(sheet);
        });
        QCOMPARE(frame()->Display()->LineCount(), 1);
        // Lines is not chosen again: the 3 stored by the first sheet has to take effect once the
        // check box allows it.
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Basic also"), 1);
            confirm(sheet);
        });
        QCOMPARE(frame()->Display()->LineCount(), 3);
    }

    // RPN chosen in the sheet reaches the engine through the frame's key path.
    void rpnFromTheSheetComputesPostfix() {
        withSheet([&](CPreferencesSheet& sheet) {
            QComboBox* input = Combo(sheet, "Input");
            input->setFocus();
            key(sheet, Qt::Key_End);  // RPN, the last entry
            QCOMPARE(input->currentText(), QString("RPN"));
            confirm(sheet);
        });
        QVERIFY(ModeFlag(mode_flag::kRpn));
        typeInFrame("3");
        QTest::keyClick(frame()->windowHandle(), Qt::Key_Return);  // the Action key: Enter under RPN
        typeInFrame("4+");
        // 3 Enter 4 + adds without an equals key, which gives 7 when the keys are taken as RPN.
        QCOMPARE(X(), 7.0);
    }

    // Tab reaches every control of each page, arrows change them, Return
    // confirms: no mouse at all.
    void sheetDrivenByTheKeyboardAlone() {
        withSheet([&](CPreferencesSheet& sheet) {
            for (int page = 0; page < kPrefPageCount; ++page) {
                QSet<QString> reached;
                // Tab wraps round within the sheet, so surplus presses do no harm, but 40 has to
                // remain above the number of tab stops on the fullest page.
                for (int i = 0; i < 40; ++i) {
                    key(sheet, Qt::Key_Tab);
                    reached << QApplication::focusWidget()->accessibleName();
                }
                for (const PreferenceField* field : FieldsOfPage(static_cast<PrefPage>(page))) {
                    // Of a group of radio buttons Tab reaches the checked one; arrows the others.
                    if (field->kind == ControlKind::Tap && field->name != "Left") continue;
                    QVERIFY2(reached.contains(Name(field->name)), qPrintable(Name(field->name)));
                }
                for (const char* button : {"OK", "Cancel", "Default"}) QVERIFY2(reached.contains(button), button);
                key(sheet, Qt::Key_Tab, Qt::ControlModifier);  // the next page
            }
            QCOMPARE(sheet.Tabs()->currentIndex(), 0);  // Ctrl+Tab came round again
            // From the first page backwards must wrap to the last, index 2, and the next step
            // forwards must wrap to the first again.
            key(sheet, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(sheet.Tabs()->currentIndex(), 2);
            key(sheet, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(sheet.Tabs()->currentIndex(), 0);

            key(sheet, Qt::Key_F, Qt::AltModifier);  // "Format:"
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Format"));
            // The steps here count on the starting values: "Format" goes from "Standard" to
            // "Fixed", and the digits from "All" over "0" to "1", which is stored as 2.
            key(sheet, Qt::Key_Down);  // Fixed
            key(sheet, Qt::Key_Tab);   // the digits
            key(sheet, Qt::Key_Down);
            key(sheet, Qt::Key_Down);                // "1"
            key(sheet, Qt::Key_L, Qt::AltModifier);  // "Long Date", clicked as the button animates
            // Has to be waited for before the page changes, since the mnemonic's click takes
            // effect only after the button's animation.
            QTRY_COMPARE(Shown(sheet, "Long Date"), QString("on"));

            key(sheet, Qt::Key_D, Qt::AltModifier);  // the "Display" page
            QCOMPARE(sheet.Tabs()->currentIndex(), 1);
            key(sheet, Qt::Key_R, Qt::AltModifier);  // "Right"
            QTRY_VERIFY(qobject_cast<QRadioButton*>(Control(sheet, "Right"))->isChecked());
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Right"));
            key(sheet, Qt::Key_Left);  // arrows move within the radio group: "Center"
            QVERIFY(qobject_cast<QRadioButton*>(Control(sheet, "Center"))->isChecked());
            key(sheet, Qt::Key_P, Qt::AltModifier);  // "Tap:" labels the action list
            // "Center" starts at "Preferences", so two steps pass "Keyboard" and end on "Stack",
            // form 3.
            key(sheet, Qt::Key_Down);
            key(sheet, Qt::Key_Down);                // Stack
            // The same Alt+L pressed "Long Date" on the General page; it reaches "Lines:" now
            // because mnemonics of a hidden page do not act.
            key(sheet, Qt::Key_L, Qt::AltModifier);  // "Lines:"
            key(sheet, Qt::Key_End);                 // 4
            confirm(sheet);
        });
        QCOMPARE(ConfiguredDisplayFormat(), DisplayFormat::Fixed);
        QCOMPARE(DisplayDigitsSetting(), 2);
        QVERIFY(ConfigBit2(config2_field::kLongDate));
        QCOMPARE(config3_field::kTapCentre.Get(g_config.config3), 3u);
        // "Left" was selected when the page opened but never given an action, so it must still
        // hold form 0.
        QCOMPARE(config3_field::kTapLeft.Get(g_config.config3), 0u);
        QCOMPARE(config2_field::kDisplayLines.Get(g_config.config2), 4u);
        QCOMPARE(frame()->Display()->LineCount(), 4);
    }

    // Zoomed in twice, then more lines, a larger font and another theme: the
    // display takes more room, and the window grows so that the keys keep
    // their shifted labels, within the screen.
    void moreLinesAndALargerFontKeepTheShiftedLabels() {
        // The band is the room for the shifted labels. It is checked before and after zooming,
        // because the last check means nothing if the labels were already gone.
        QVERIFY(frame()->AdvancedKeypad()->LabelBand() > 0);
        for (int i = 0; i < 2; ++i) press(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(frame()->Zoom() > 1.0);
        QVERIFY(frame()->AdvancedKeypad()->LabelBand() > 0);
        const QSize before = frame()->size();
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Lines"), 4);
            Choose(sheet, *FindField("Font"), 3);
            Choose(sheet, *FindField("Theme"), 1);
            confirm(sheet);
        });
        QCOMPARE(frame()->Display()->LineCount(), 4);
        // Polled, as the new layout may settle only after further events; the size checks below
        // then see the finished window.
        QTRY_VERIFY(frame()->AdvancedKeypad()->LabelBand() > 0);
        QVERIFY(frame()->height() > before.height());
        const QRect area = frame()->screen()->availableGeometry();
        // frameGeometry includes the window's border and title bar, which must fit on the screen
        // too, unlike the size taken before.
        QVERIFY(frame()->frameGeometry().height() <= area.height());
        QVERIFY(frame()->frameGeometry().width() <= area.width());
    }

    void everyControlHasANameAndEveryLabelAMnemonic() {
        CPreferencesSheet sheet(frame(), [](FunctionCode) {});
        for (QWidget* w : sheet.findChildren<QWidget*>()) {
            // A bit test, because the strong and wheel focus policies contain TabFocus as well.
            // The names matter to these tests too, since Control finds widgets by them.
            if (w->focusPolicy() & Qt::TabFocus) {
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
            }
        }
        for (const PreferenceField& field : PreferenceFields()) {
            // A field with an empty label has no text to carry a mnemonic and is passed over.
            if (!field.label.empty()) QVERIFY2(Name(field.label).contains('&'), qPrintable(Name(field.label)));
        }
    }

    // OK also runs the input method through the engine, ends the show flag,
    // and without 100 registers brings the User Registers page back to 1.
    void confirmRunsTheInputMethodKeyAndKeepsTheRegisterPage() {
        // Page 5 and the raised show flag are set by hand, so the values checked at the end can
        // only come from confirming the sheet.
        mode_flag::kUserRegPage.Set(g_calc.modeFlags, 5);
        SetEntryFlag(entry_flag::kShowMode, true);
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Input"), 1);
            Choose(sheet, *FindField("100 Registers"), 0);
            confirm(sheet);
        });
        QVERIFY(ModeFlag(mode_flag::kPrecedence));
        // No key was typed, so the last key recorded must be the input method's own function, sent
        // to the engine by OK.
        QCOMPARE(g_calc.lastKey, int32_t{code::kPrc});
        QCOMPARE(mode_flag::kUserRegPage.Get(g_calc.modeFlags), 1u);
        QVERIFY(!EntryFlag(entry_flag::kShowMode));
    }

    // With "100 Registers" on, the page the view shows stays.
    void hundredRegistersKeepTheRegisterPage() {
        // Relies on "100 Registers" being on in the starting record. The sheet is confirmed
        // unchanged, so what differs from the test above is that setting alone.
        mode_flag::kUserRegPage.Set(g_calc.modeFlags, 5);
        withSheet([&](CPreferencesSheet& sheet) { confirm(sheet); });
        QCOMPARE(mode_flag::kUserRegPage.Get(g_calc.modeFlags), 5u);
    }

    // A page never shown writes nothing, even a word it cannot show.
    void pagesNeverShownWriteNothing() {
        // Sets all keypad options to their highest bits and leaves the action key, 0x3800, at 0,
        // its default. The General page is in front when the sheet opens and so is written, but
        // writing a 0 there keeps the word equal.
        g_config.config4 = 0x07FF;  // the keypad options, with a shadow beyond the list
        g_config.config2 |= 0xC000;
        withSheet([&](CPreferencesSheet& sheet) {
            sheet.Tabs()->setCurrentIndex(1);
            confirm(sheet);
        });
        QCOMPARE(g_config.config4, uint16_t{0x07FF});
        QCOMPARE(g_config.config2 & 0xC000, 0xC000);
    }

    // The settings reach the store when the sheet closes, before any other save.
    void confirmedSettingsAreSavedAtOnce() {
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Shadow"), 3);
            confirm(sheet);
        });
        // Copied before the reset: the record is then wiped and read back, so an equal result can
        // have come from the store alone.
        const ConfigRecord confirmed = g_config;
        QVERIFY(!g_configDirty);
        ResetAllRecords();
        LoadState();
        QCOMPARE(std::memcmp(&g_config, &confirmed, sizeof confirmed), 0);
    }

    // Left on the Keyboard page, by Escape or by OK, the sheet opens on General again.
    void sheetAlwaysOpensOnGeneral() {
        for (const int closing : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
            withSheet([&](CPreferencesSheet& sheet) {
                // On the second round this also checks that the Escape or Return of the round
                // before left no page behind.
                QCOMPARE(sheet.Tabs()->currentIndex(), 0);
                key(sheet, Qt::Key_Tab, Qt::ControlModifier);
                key(sheet, Qt::Key_Tab, Qt::ControlModifier);
                QCOMPARE(sheet.Tabs()->currentIndex(), 2);
                key(sheet, closing);
            });
            withSheet([&](CPreferencesSheet& sheet) {
                QCOMPARE(sheet.Tabs()->currentIndex(), 0);
                key(sheet, Qt::Key_Escape);
            });
        }
    }

    // Ctrl+Z after a confirmed sheet walks back the calculator's keys (the
    // confirmation's own input method key, then the =, leaving 30 typed) and
    // never brings back a setting as it was before the sheet.
    void undoTakesBackKeysButNoSettings() {
        typeInFrame("12+30=");
        withSheet([&](CPreferencesSheet& sheet) {
            Choose(sheet, *FindField("Long Date"), 1);
            Choose(sheet, *FindField("Shadow"), 3);
            confirm(sheet);
        });
        const ConfigRecord confirmed = g_config;
        frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame()));
        bool typedAgain = false;
        // The number of undo steps is not fixed here, just bounded by ten so that a failure ends.
        // The record is compared after each step, so a setting that came back for a moment and
        // vanished again would be caught too.
        for (int step = 0; step < 10 && !typedAgain; ++step) {
            press(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(std::memcmp(&g_config, &confirmed, sizeof confirmed), 0);
            // Both conditions are needed: X must be 30 and still be open for typing, which tells
            // the undone equals key from a finished result of 42.
            typedAgain = Entering() && X() == 30.0;
        }
        QVERIFY(typedAgain);
    }

    void displayTapWithFormZeroOpensTheSheet() {
        withSheet([&](CPreferencesSheet& sheet) { key(sheet, Qt::Key_Escape); },
                  [this] { QTest::mouseClick(frame()->Display(), Qt::LeftButton); });
    }

    void openLastFormReopensTheSheet() {
        // Stored value 4 is "Open last form". The first sheet is there to be that last form; it
        // counts as opened even when cancelled.
        config4_field::kActionKey.Set(g_config.config4, 4);
        withSheet([&](CPreferencesSheet& sheet) { key(sheet, Qt::Key_Escape); });
        withSheet([&](CPreferencesSheet& sheet) { key(sheet, Qt::Key_Escape); },
                  [this] { QTest::keyClick(frame()->windowHandle(), Qt::Key_Return); });
    }

    void inputMethodDialogOpensTheSheetWithItsPreferencesCommand() {
        // Armed before RunFirstStartDialog blocks, so it fires in that dialog's event loop. By
        // then the dialog is the active modal widget, and the timer in withSheet ignores it.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<CInputMethodDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->InputCombo()->setCurrentIndex(2);
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->accessibleName() == "Preferences") QTest::mouseClick(b, Qt::LeftButton);
            }
        });
        withSheet(
            [&](CPreferencesSheet& sheet) {
                // The choice made in the dialog must already show here, although nothing had been
                // confirmed in the sheet.
                QCOMPARE(Shown(sheet, "Input"), QString("RPN"));
                confirm(sheet);
            },
            [this] { RunFirstStartDialog(*frame()); });
        QVERIFY(ModeFlag(mode_flag::kRpn));
    }

    void helpOpensTheGuideAtPrefs() {
        HelpCatcher catcher;
        // Takes over URLs of the file scheme for the whole process, so it has to be removed again
        // once the sheet is closed.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        withSheet([&](CPreferencesSheet& sheet) {
            key(sheet, Qt::Key_F1);
            // F1 leaves the sheet open, so a second key has to close it before withSheet can
            // return.
            key(sheet, Qt::Key_Escape);
        });
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(catcher.opened.fragment(), QString("prefs"));
        QVERIFY(catcher.opened.path().endsWith("Tallix.htm"));
    }
};

}  // namespace tallix

// Creates the QApplication and runs the class's tests. The .moc file has to be included after it
// because both Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(tallix::PreferencesTest)
#include "preferences_test.moc"
