// SPDX-License-Identifier: GPL-3.0-or-later
// Draws each page of the Preferences sheet into a PNG, for the user guide:
//   scripts/screenshots (or the target prefs_screenshots)
// writes prefs-general.png, prefs-display.png and prefs-keyboard.png into the
// folder given. Runs on a store of its own in a temporary folder.

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include "app/tools/guide_calculator.h"
#include "prefs/preferences_sheet.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    const tallix::GuideCalculator calculator;
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    bool saved = true;
    {
        tallix::CPreferencesSheet sheet(&calculator.Frame(), [](tallix::FunctionCode) {});
        sheet.show();
        if (!QTest::qWaitForWindowExposed(&sheet)) return 1;
        const char* const names[] = {"general", "display", "keyboard"};
        for (int page = 0; page < sheet.Tabs()->count(); ++page) {
            sheet.Tabs()->setCurrentIndex(page);
            QApplication::processEvents();
            saved = sheet.grab().save(pictures.filePath(QString("prefs-%1.png").arg(names[page]))) && saved;
        }
    }
    return saved ? 0 : 1;
}
