// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape_print_module.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibrary>
#include <QLocale>

#include "app/message_boxes.h"
#include "frontend/state_view.h"
#include "panes/pane_fonts.h"

namespace tallix {

namespace {

// Beside the program in the build tree; where the package installs it,
// found from the program's folder so that an unpacked tree works as well.
constexpr const char* kModuleFolders[] = {".", TALLIX_INSTALLED_MODULE_FOLDER};
constexpr const char* kModuleFile = TALLIX_PRINTING_MODULE_FILE;

// Loaded once and kept for the rest of the run; null, with the reason, when
// it cannot be.
PreviewTapePrintEntry LoadEntry(QString& reason) {
    static PreviewTapePrintEntry entry = nullptr;
    for (const char* folder : kModuleFolders) {
        if (entry) break;
        QLibrary module(QCoreApplication::applicationDirPath() + '/' + folder + '/' + kModuleFile);
        entry = reinterpret_cast<PreviewTapePrintEntry>(module.resolve(kPreviewTapePrintEntry));
        if (!entry) reason = module.errorString();
    }
    return entry;
}

}  // namespace

TapePrint TapeToPrint() {
    RegisterBundledFonts();
    const StateView state;
    TapePrint tape;
    for (size_t i = 0; i < state.TapeSize(); ++i) {
        const std::string_view text = state.TapeEntryAt(i).text;
        tape.lines << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    tape.font = PaneFont(16, false, false);
    const platform::CivilTime now = state.LocalNow();
    tape.date = QLocale().toString(QDate(now.year, now.month, now.day), QLocale::LongFormat);
    return tape;
}

void PreviewTapePrint(QWidget* parent, MessageBoxes& boxes) {
    QString reason;
    if (const PreviewTapePrintEntry preview = LoadEntry(reason)) {
        preview(parent, TapeToPrint());
        return;
    }
    boxes.Inform(parent, "Print Tape",
                 "The tape cannot be printed: the printing module cannot be loaded (" + reason + ").",
                 MessageIcon::Error);
}

}  // namespace tallix
