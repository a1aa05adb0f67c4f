// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_toolbar.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/keyboard_pages.h"
#include "panes/coverage_mask.h"
#include "panes/label_face.h"

namespace tallix {
namespace {

struct PageButton {
    const char* picture;  // UTF-8
    const char* tip;
};

// The order is that of the page numbers. A tip writes "&" doubled, and the constructor makes it
// single.
constexpr std::array<PageButton, kPageCount> kPageButtons = {{
    {"123", "General"},
    {"$", "Financial"},
    {"sin", "Scientific"},
    {"\u03A3x", "Statistical"},
    {"0x", "Programmer"},
    {"\u21C4", "Conversion"},
    {"\u21C42", "Conversion 2"},
    {"\u25F7", "Date && Time"},
    {"\u2605", "User"},
}};

// Rounds to the nearest pixel, halves up: at zoom 1.5 a button is 39 wide and 31.5, so 32, high.
int Scaled(int size, double zoom) { return static_cast<int>(std::lround(size * zoom)); }

// The picture in the colour, for a screen of the device-pixel ratio.
QPixmap Picture(const QString& text, double zoom, qreal ratio, const QColor& color) {
    const QSizeF logical(CPageToolbar::kPictureWidth, CPageToolbar::kPictureHeight);
    QImage mask = BlankMask(logical, zoom * ratio);
    DrawFittedText(mask, text, QRectF(QPointF(0, 0), logical), LabelFaceFor(CPageToolbar::kPictureHeight, true));
    QImage picture(mask.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // While drawing, the picture has the mask's ratio, so both share the same coordinates.
    // Afterwards it has the screen's ratio alone, which leaves the zoom in its logical size.
    picture.setDevicePixelRatio(mask.devicePixelRatio());
    {
        // The block ends the painter before the image is changed and converted.
        QPainter p(&picture);
        DrawMask(p, QPointF(0, 0), mask, color);
    }
    picture.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(picture);
}

}  // namespace

CPageToolbar::CPageToolbar(QWidget* parent, const std::function<void(int)>& selectPage)
    : QWidget(parent), pages_(new QActionGroup(this)) {
    setAccessibleName(QStringLiteral("Keyboard pages"));
    for (int page = 0; page < kPageCount; ++page) {
        const QString tip = QString::fromUtf8(kPageButtons[static_cast<size_t>(page)].tip).replace("&&", "&");
        auto* action = new QAction(tip, this);
        action->setCheckable(true);
        action->setToolTip(tip);
        pages_->addAction(action);
        connect(action, &QAction::triggered, this, [selectPage, page] { selectPage(page); });
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::NoFocus);
        // Given outright: taken from the text, the "&" would be read as a mnemonic.
        button->setAccessibleName(tip);
        buttons_.push_back(button);
    }
    SetZoom(1.0);
}

QString CPageToolbar::PictureText(int page) {
    return QString::fromUtf8(kPageButtons[static_cast<size_t>(std::clamp(page, 0, kPageCount - 1))].picture);
}

void CPageToolbar::SetZoom(double zoom) {
    zoom_ = zoom;
    for (QToolButton* button : buttons_) {
        button->setIconSize(QSize(Scaled(kPictureWidth, zoom), Scaled(kPictureHeight, zoom)));
        button->setFixedSize(Scaled(kButtonWidth, zoom), Scaled(kButtonHeight, zoom));
    }
    DrawPictures();
    PlaceButtons();
}

int CPageToolbar::BarHeight() const { return Scaled(kBarHeight, zoom_); }

void CPageToolbar::ShowPage(int page) {
    const QList<QAction*> actions = pages_->actions();
    // The group unchecks the page shown before; a number out of range leaves that one checked.
    if (page >= 0 && page < actions.size()) actions.at(page)->setChecked(true);
}

// The buttons sit side by side from the bar's left edge, one pixel in (the
// bar reaches one pixel past the window on each side), centred in its height.
void CPageToolbar::PlaceButtons() {
    const int top = (height() - Scaled(kButtonHeight, zoom_)) / 2;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->move(1 + static_cast<int>(i) * Scaled(kButtonWidth, zoom_), std::max(0, top));
    }
}

void CPageToolbar::resizeEvent(QResizeEvent*) { PlaceButtons(); }

void CPageToolbar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) DrawPictures();
}

// Pictures for the common device-pixel ratios and the current screen's, so
// the icon stays sharp when the window moves to another screen.
void CPageToolbar::DrawPictures() {
    std::vector<qreal> ratios = {1, 2, 3};
    if (std::find(ratios.begin(), ratios.end(), devicePixelRatioF()) == ratios.end())
        ratios.push_back(devicePixelRatioF());
    const QColor color = palette().color(QPalette::ButtonText);
    const QList<QAction*> actions = pages_->actions();
    for (int page = 0; page < actions.size(); ++page) {
        QIcon icon;
        for (const qreal ratio : ratios) icon.addPixmap(Picture(PictureText(page), zoom_, ratio, color));
        actions.at(page)->setIcon(icon);
    }
}

}  // namespace tallix
