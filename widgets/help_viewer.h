// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user guide: opened at one of its anchors in the desktop's browser or,
// when the desktop cannot start one, in a window of the program's own.

#include <string_view>

#include <QString>
#include <QTextBrowser>

class QPushButton;

namespace tallix {

// The guide's text: its pictures are never wider than the window shows.
class CGuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit CGuideBrowser(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPictures();
};

// The program's own viewer: Back and Forward above the guide; Escape and
// the desktop's Close (Ctrl+W) close it.
class CHelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit CHelpViewer(QWidget* owner);

    CGuideBrowser* browser() const { return browser_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }

private:
    CGuideBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
};

// The guide's file: the installed one beside the program, else the one built
// in the build tree.
QString HelpFile();
// Opens the guide at the anchor, one of help_anchor:: (frontend/help_anchors.h),
// which the guide's tests check against the guide. Returns the program's own
// viewer when the desktop's browser could not be started, else nullptr.
CHelpViewer* OpenHelpAt(std::string_view anchor);

}  // namespace tallix
