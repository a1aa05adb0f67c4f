// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/help_viewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/guide_accessible.h"

namespace tallix {

namespace {

// One viewer at a time: asking for help again shows it at the new anchor.
// It belongs to the window that asked, so it takes input while a modal
// dialog (the Preferences) is open and goes when that window goes.
CHelpViewer* Viewer() {
    static QPointer<CHelpViewer> viewer;
    if (viewer) return viewer;
    QWidget* owner =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    viewer = new CHelpViewer(owner);
    return viewer;
}

// A picture's own size, as the page gives it or as the file holds it.
QSizeF NaturalSize(const QTextDocument& document, const QTextImageFormat& picture) {
    const QVariant image = document.resource(QTextDocument::ImageResource, QUrl(picture.name()));
    const QSizeF file = image.value<QImage>().size();
    const QSizeF shown = file.isEmpty() ? QSizeF(image.value<QPixmap>().size()) : file;
    const qreal asked = picture.width();
    if (asked > 0 && !shown.isEmpty()) return {asked, shown.height() * asked / shown.width()};
    return shown;
}

// The size the page asked for, kept in the picture's format.
constexpr int kNaturalWidth = QTextFormat::UserProperty;
constexpr int kNaturalHeight = QTextFormat::UserProperty + 1;

}  // namespace

CGuideBrowser::CGuideBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Before anything asks for the text's interface, which is then kept.
    ExposeGuideLinks(*this);
    setAccessibleName(QStringLiteral("User Guide"));
    setOpenExternalLinks(true);
    connect(this, &QTextBrowser::sourceChanged, this, &CGuideBrowser::fitPictures);
}

void CGuideBrowser::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    fitPictures();
}

// A picture wider than the page is drawn at the page's width, in its own
// proportions; one that fits keeps its size. The size the page asked for is
// kept beside the format, so a wider window gives the picture back its room.
void CGuideBrowser::fitPictures() {
    QTextDocument* page = document();
    const qreal room = viewport()->width() - 2 * page->documentMargin() - 2;
    if (room <= 0) return;
    QTextCursor edit(page);
    edit.beginEditBlock();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.property(kNaturalWidth).isValid()) {
                const QSizeF natural = NaturalSize(*page, picture);
                if (natural.isEmpty()) continue;
                picture.setProperty(kNaturalWidth, natural.width());
                picture.setProperty(kNaturalHeight, natural.height());
            }
            const qreal width = picture.property(kNaturalWidth).toDouble();
            const qreal height = picture.property(kNaturalHeight).toDouble();
            if (width <= 0) continue;
            const qreal scale = std::min(1.0, room / width);
            if (picture.width() == width * scale && picture.height() == height * scale) continue;
            picture.setWidth(width * scale);
            picture.setHeight(height * scale);
            edit.setPosition(fragment.position());
            edit.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            edit.setCharFormat(picture);
        }
    }
    edit.endEditBlock();
}

CHelpViewer::CHelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tallix User Guide"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* buttons = new QHBoxLayout;
    back_ = new QPushButton(QStringLiteral("&Back"), this);
    forward_ = new QPushButton(QStringLiteral("&Forward"), this);
    for (QPushButton* button : {back_, forward_}) {
        button->setEnabled(false);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    browser_ = new CGuideBrowser(this);
    layout->addWidget(browser_, 1);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // Ctrl+W also where the desktop's Close is another key.
    QList<QKeySequence> closing = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!closing.contains(keys)) closing << keys;
    }
    for (const QKeySequence& keys : closing) new QShortcut(keys, this, this, &QWidget::close);
    resize(640, 720);
    browser_->setFocus();
}

QString HelpFile() {
    QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TALLIX_HELP_FROM_PROGRAM));
    if (QFileInfo::exists(installed)) return installed;
    return QStringLiteral(TALLIX_BUILD_TREE_HELP);
}

CHelpViewer* OpenHelpAt(std::string_view anchor) {
    const QString file = HelpFile();
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(QString::fromUtf8(anchor.data(), static_cast<qsizetype>(anchor.size())));
    if (QDesktopServices::openUrl(url)) return nullptr;
    CHelpViewer* viewer = Viewer();
    if (QFileInfo::exists(file)) {
        viewer->browser()->setSource(url);
    } else {
        viewer->browser()->setPlainText(QStringLiteral("The user guide is not installed: %1 is missing.").arg(file));
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace tallix
