#include "app/help_viewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace tallix {
namespace {

// One viewer at a time: asking for help again shows it at the new anchor.
// It belongs to the window that asked, so it takes input while a modal
// dialog (the Preferences) is open and goes when that window goes.
QTextBrowser* Viewer() {
    static QPointer<QTextBrowser> viewer;
    if (viewer) return viewer;
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    viewer = new QTextBrowser(owner);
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
    return QStringLiteral(TALLIX_BUILD_TREE_HELP);
}

QTextBrowser* OpenHelpAt(std::string_view anchor) {
    const QString file = HelpFile();
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(QString::fromUtf8(anchor.data(), static_cast<qsizetype>(anchor.size())));
    if (QDesktopServices::openUrl(url)) return nullptr;
    QTextBrowser* viewer = Viewer();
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
