// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape_saving.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "app/message_boxes.h"
#include "frontend/run_options.h"

namespace tallix {

namespace {

constexpr const char* kFolderSetting = "tape/saveFolder";
constexpr const char* kTitle = "Save Tape As";

struct FileKind {
    const char* filter;
    const char* suffix;
    TapeFormat format;
};

// The order matters: the first entry supplies the suffix the dialog starts with. The filter texts
// are also compared whole with what the dialog reports, so each must stay unique.
constexpr FileKind kKinds[] = {
    {"Text (*.txt)", "txt", TapeFormat::Text},
    {"CSV, for a spreadsheet (*.csv)", "csv", TapeFormat::Csv},
};

// The form the file's suffix names, otherwise the one of the filter chosen.
TapeFormat FormatFor(const QString& path, const QString& filter) {
    // Only the part after the last dot counts, in either case: "Tape.CSV" is written as CSV even
    // under the text filter, while "Tape.dat" matches no kind and falls through to the filter.
    const QString suffix = QFileInfo(path).suffix();
    for (const FileKind& kind : kKinds) {
        if (suffix.compare(kind.suffix, Qt::CaseInsensitive) == 0) return kind.format;
    }
    for (const FileKind& kind : kKinds) {
        if (filter == kind.filter) return kind.format;
    }
    return TapeFormat::Text;
}

}  // namespace

bool SaveTapeAs(QWidget* parent, MessageBoxes& boxes) {
    QFileDialog dialog(parent, kTitle);
    // Qt's own dialog, the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileKind& kind : kKinds) filters << kind.filter;
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(kKinds[0].suffix);
    // The dialog appends its default suffix to a name typed without one, so the suffix has to
    // follow each change of filter; otherwise "Tape" under the CSV filter would become "Tape.txt"
    // and be written as text.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        for (const FileKind& kind : kKinds) {
            if (filter == kind.filter) dialog.setDefaultSuffix(kind.suffix);
        }
    });
    dialog.setDirectory(QSettings().value(kFolderSetting, QDir::homePath()).toString());
    // No suffix: the type chosen in the dialog gives it.
    dialog.selectFile("Tape");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;

    const QString path = dialog.selectedFiles().front();
    // Stored before the write, so the next dialog opens in this folder even if the write fails.
    QSettings().setValue(kFolderSetting, QFileInfo(path).absolutePath());
    const std::optional<std::string> error =
        WriteTapeFile(QFile::encodeName(path).toStdString(), FormatFor(path, dialog.selectedNameFilter()));
    // An empty optional means the write succeeded.
    if (!error) return true;
    boxes.Inform(parent, kTitle,
                 QString("The tape could not be saved as %1: %2. The tape is as it was.")
                     .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error->c_str())),
                 MessageIcon::Error);
    return false;
}

}  // namespace tallix
