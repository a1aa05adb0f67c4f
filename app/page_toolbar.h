// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page toolbar of "Quick Switch": nine buttons, one per keyboard page,
// each with a small picture of its page drawn in the bundled typeface, and
// the current page's button shown pressed. Every size is the handheld's
// (pictures 19 x 15 pixels, buttons 26 x 21, the bar 26 high) times the
// calculator's zoom, and the pictures are drawn at the screen's own
// resolution. The frame places the bar below the keypads.

#include <QActionGroup>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <vector>

namespace tallix {

class CPageToolbar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPictureWidth = 19;
    static constexpr int kPictureHeight = 15;
    static constexpr int kButtonWidth = 26;
    static constexpr int kButtonHeight = 21;
    static constexpr int kBarHeight = 26;

    // selectPage is called with the page of a clicked button.
    CPageToolbar(QWidget* parent, const std::function<void(int)>& selectPage);

    void SetZoom(double zoom);
    void ShowPage(int page);
    // The bar's height at the zoom.
    int BarHeight() const;

    // What the button of a page shows (also checked against the typeface).
    static QString PictureText(int page);

protected:
    void changeEvent(QEvent* event) override;

private:
    void DrawPictures();
    void PlaceButtons();
    void resizeEvent(QResizeEvent* event) override;

    QActionGroup* pages_;
    std::vector<QToolButton*> buttons_;
    double zoom_ = 1.0;
};

}  // namespace tallix
