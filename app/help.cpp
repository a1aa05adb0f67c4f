/*
 * Shows the user guide at an anchor, in the desktop's browser or else in a text window of the
 * program. OpenHelp() builds a file URL from HelpFile() with the anchor as its fragment, and only
 * when the desktop refuses it does Viewer() find or make the window. The result is that window, or
 * nullptr when the desktop took the URL.
 */
#include "app/help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace tallix {
namespace {

constexpr const char* kViewerName = "tallix-help-viewer";

// One viewer for the whole run: asking for help again shows it at the new anchor.
QTextBrowser* Viewer(QWidget* parent) {
    QWidget* top = parent ? parent->window() : nullptr;
    if (top) {
        // An open viewer is known by its object name among the window's direct children.
        // WA_DeleteOnClose below destroys a closed one, so it is not found again.
        if (auto* open = top->findChild<QTextBrowser*>(QString::fromLatin1(kViewerName), Qt::FindDirectChildrenOnly)) {
            return open;
        }
    }
    auto* viewer = new QTextBrowser(top);
    viewer->setObjectName(QString::fromLatin1(kViewerName));
    // Makes it a window of its own although it has a parent, which still deletes it when it goes.
    viewer->setWindowFlag(Qt::Window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QStringLiteral("Tallix User Guide"));
    viewer->setAccessibleName(QStringLiteral("User Guide"));
    viewer->setOpenExternalLinks(true);
    viewer->resize(640, 720);
    return viewer;
}

}  // namespace

QString HelpFile() {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TALLIX_HELP_FROM_PROGRAM));
    if (QFileInfo::exists(installed)) return installed;
    return QStringLiteral(TALLIX_SOURCE_HELP);
}

QTextBrowser* OpenHelp(QWidget* parent, const QString& anchor) {
    const QString file = HelpFile();
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(anchor);
    if (QDesktopServices::openUrl(url)) return nullptr;
    QTextBrowser* viewer = Viewer(parent);
    if (QFileInfo::exists(file)) {
        viewer->setSource(url);
    } else {
        viewer->setPlainText(QStringLiteral("The user guide is not installed: %1 is missing.").arg(file));
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace tallix
