// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the Enter Date, Enter Time, Customize Keyboard and About dialogs into
// PNGs for the user guide, from the real widgets over a running calculator:
//   scripts/screenshots (or cmake --build --preset debug --target dialog_screenshots)
// Runs on a store of its own in a temporary folder, never on the user's.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "app/tools/guide_calculator.h"
#include "panes/keypads.h"
#include "prefs/about_dialog.h"
#include "prefs/customize_keyboard_dialog.h"
#include "views/enter_date_dialog.h"
#include "views/enter_time_dialog.h"

namespace {

bool Save(QDialog& dialog, const QDir& folder, const char* name) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return false;
    QApplication::processEvents();
    const bool saved = dialog.grab().save(folder.filePath(QString::fromLatin1(name)));
    dialog.close();
    return saved;
}

bool Press(QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            button->click();
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const tallix::GuideCalculator calculator;
    tallix::CCalcFrame* frame = &calculator.Frame();
    if (!calculator.Shown()) return 1;

    bool ok = true;
    {
        tallix::CEnterDateDialog date(frame);
        date.SetInitialDate(2026, 3, 14);
        ok = Save(date, folder, "enter-date.png") && ok;
    }
    {
        tallix::CEnterTimeDialog time(frame);
        time.SetInitialTime(13, 30);
        ok = Save(time, folder, "enter-time.png") && ok;
    }
    {
        // The Financial page's keys copied to the user keys, one of them marked.
        tallix::CCustomizeKeyboardDialog keyboard(frame, tallix::kGuideZoom);
        keyboard.SourceList()->setCurrentIndex(1);
        ok = Press(keyboard, "C&opy") && ok;
        keyboard.UserKeys()->PressKey({1, 2});
        ok = Save(keyboard, folder, "customize-keyboard.png") && ok;
    }
    {
        tallix::CAboutDialog about(frame);
        ok = Save(about, folder, "about.png") && ok;
    }
    return ok ? 0 : 1;
}
