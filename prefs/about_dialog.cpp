// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/about_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frontend/help_anchors.h"
#include "frontend/library_versions.h"
#include "frontend/program_notice.h"
#include "prefs/about_logo.h"
#include "widgets/dialog_title.h"
#include "widgets/help_key.h"

namespace tallix {

namespace {

// Builds the About box from fixed texts, the versions the libraries report and a font licence read
// from the program's Qt resources. The constructor stacks the widgets from top to bottom in one
// layout, and the dialog, as their parent, deletes them with itself. A licence that cannot be
// opened leaves its box empty and the dialog still opens.
QString FontLicence() {
    QFile file(QStringLiteral(":/licences/DejaVu-LICENSE.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QLabel* CentredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

QString CAboutDialog::LibraryVersions() {
    // One arg call with three strings fills all places in a single pass, so a percent sign inside
    // a version would not be taken for a place.
    return QStringLiteral("Qt %1, SQLite %2, ICU %3")
        .arg(QString::fromLatin1(qVersion()), QString::fromStdString(platform::SqliteVersion()),
             QString::fromStdString(platform::IcuVersion()));
}

CAboutDialog::CAboutDialog(QWidget* parent) : CTitledDialog(parent) {
    setWindowTitle("About");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, kDialogTitleHeight + 10, 12, 8);

    auto* logo = new QLabel(this);
    // Drawn for the pixel ratio at construction; it is not redrawn if the dialog later moves to
    // another screen.
    logo->setPixmap(TallixLogo(devicePixelRatioF()));
    logo->setAlignment(Qt::AlignHCenter);
    logo->setAccessibleName("Tallix logo");
    layout->addWidget(logo);
    layout->addSpacing(8);
    layout->addWidget(CentredLabel(QStringLiteral("Tallix\u2122"), this));
    layout->addWidget(CentredLabel(QStringLiteral("Version " TALLIX_VERSION), this));
    layout->addSpacing(6);
    layout->addWidget(CentredLabel("Running on " + LibraryVersions(), this));
    layout->addSpacing(6);
    layout->addWidget(CentredLabel(QString::fromUtf8(notice::kCopyright), this));
    auto* programLicence = CentredLabel(QString::fromUtf8(notice::kLicence).trimmed(), this);
    // By default a label guesses whether its text is markup; plain text shows the licence exactly
    // as written.
    programLicence->setTextFormat(Qt::PlainText);
    programLicence->setWordWrap(true);
    layout->addWidget(programLicence);
    layout->addSpacing(6);

    auto* fontNote = new QLabel("The keys and the display are drawn in DejaVu Sans, under this licence:", this);
    fontNote->setWordWrap(true);
    layout->addWidget(fontNote);
    auto* licence = new QPlainTextEdit(FontLicence(), this);
    licence->setReadOnly(true);
    licence->setAccessibleName("Font licence");
    licence->setMinimumSize(380, 120);
    fontNote->setBuddy(licence);
    // The stretch of 1 gives the licence box the extra height when the dialog grows.
    layout->addWidget(licence, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // The licence box comes earlier in the tab order, so the focus is put on OK explicitly.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    AddHelpKey(*this, help_anchor::kAbout);
}

}  // namespace tallix
