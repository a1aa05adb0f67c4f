#include "app/help_viewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tallix {

namespace {

QString HelpFile() {
    const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TALLIX_HELP_FROM_PROGRAM));
    if (QFileInfo::exists(installed)) return installed;
    return QStringLiteral(TALLIX_BUILD_TREE_HELP);
}

}  // namespace

void OpenHelpAt(std::string_view anchor) {
    QUrl url = QUrl::fromLocalFile(HelpFile());
    url.setFragment(QString::fromUtf8(anchor.data(), static_cast<qsizetype>(anchor.size())));
    QDesktopServices::openUrl(url);
}

}  // namespace tallix
