#pragma once
// The About box: the logo, the product name and version, the libraries it
// runs on and the licence of its typeface.

#include <QDialog>

namespace tallix {

class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);

    // "Qt 6.4.2, SQLite 3.40.1, ICU 72.1": the versions in use.
    static QString LibraryVersions();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tallix
