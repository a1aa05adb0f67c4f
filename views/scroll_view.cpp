// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/scroll_view.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace tallix {

namespace {

// Keeps the stored position, the scroll bar's value and the pane's y in step. Bar actions, wheel
// notches and requests to show rows go through the scroll arithmetic, and the pane is moved in
// MoveTo alone. A change of zoom, content height or view size rebuilds the range first, then
// brings the position back inside it.
int Scaled(int logical, qreal zoom) { return static_cast<int>(std::lround(logical * zoom)); }

}  // namespace

CScrollPaneWnd::CScrollPaneWnd(QWidget* view) : QWidget(view) {
    setObjectName(QStringLiteral("ScrollPane"));
    setAccessibleName(QStringLiteral("Rows"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

CScrollViewWnd::CScrollViewWnd(QWidget* parent)
    : QWidget(parent), pane_(new CScrollPaneWnd(this)), bar_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("ScrollView"));
    setAccessibleName(QStringLiteral("Scroll view"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // The rows take the keyboard focus; the bar follows them.
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setAccessibleName(QStringLiteral("Scroll bar"));
    connect(bar_, &QScrollBar::actionTriggered, this, &CScrollViewWnd::OnBarAction);
    connect(bar_, &QScrollBar::valueChanged, this, &CScrollViewWnd::MoveTo);
}

void CScrollViewWnd::SetZoom(qreal zoom) {
    // The logical sizes are found by dividing by the zoom, so zero must never be stored.
    if (zoom <= 0) return;
    zoom_ = zoom;
    UpdateRange();
}

// Rounded down, so a partly visible logical pixel does not count: 101 pixels at zoom 1.5 give 67.
int CScrollViewWnd::LogicalHeight() const { return static_cast<int>(std::floor(height() / zoom_)); }

int CScrollViewWnd::PaneWidth() const {
    return std::max(0, static_cast<int>(std::floor(width() / zoom_)) - kScrollBarWidth);
}

void CScrollViewWnd::SetContentHeight(int height) {
    contentHeight_ = height;
    position_ = 0;
    UpdateRange();
}

// The page depends on the view's height, so a resized dialog gets a new one;
// the position keeps within the new range.
void CScrollViewWnd::UpdateRange() {
    range_ = RangeFor(contentHeight_, LogicalHeight(), lineStep_);
    const int barWidth = Scaled(kScrollBarWidth, zoom_);
    bar_->setGeometry(width() - barWidth, 0, barWidth, height());
    pane_->resize(width() - barWidth, Scaled(contentHeight_, zoom_));
    // setRange can pull the bar's value in and signal it; blocked, the pane moves just once, in
    // the MoveTo below.
    const QSignalBlocker block(bar_);
    bar_->setRange(range_.min, LastPosition(range_));
    bar_->setPageStep(range_.page);
    bar_->setSingleStep(range_.step);
    // A taller view has a smaller last position: with content 100 and step 10, growing from 45 to
    // 65 takes position 59 back to 39.
    MoveTo(std::clamp(position_, range_.min, LastPosition(range_)));
}

void CScrollViewWnd::ScrollToEnd() { Scroll(ScrollAction::Bottom); }

void CScrollViewWnd::Scroll(ScrollAction action, int thumb) {
    MoveTo(ScrolledPosition(range_, position_, action, thumb));
}

void CScrollViewWnd::Show(int top, int bottom) {
    MoveTo(PositionShowing(range_, position_, top, bottom, LogicalHeight()));
}

void CScrollViewWnd::MoveTo(int position) {
    position_ = position;
    // When the bar's own signal led here, it already holds the value; otherwise the block keeps
    // setValue from calling back into this method.
    if (bar_->value() != position) {
        const QSignalBlocker block(bar_);
        bar_->setValue(position);
    }
    pane_->move(0, Scaled(Offset(), zoom_));
}

// The bar has moved its slider by its own rule; ours replaces it before the
// value is taken over.
void CScrollViewWnd::OnBarAction(int action) {
    // EndScroll leaves the position as it is, so an action not listed below moves nothing.
    ScrollAction ours = ScrollAction::EndScroll;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: ours = ScrollAction::LineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: ours = ScrollAction::LineDown; break;
    case QAbstractSlider::SliderPageStepSub: ours = ScrollAction::PageUp; break;
    case QAbstractSlider::SliderPageStepAdd: ours = ScrollAction::PageDown; break;
    case QAbstractSlider::SliderToMinimum: ours = ScrollAction::Top; break;
    case QAbstractSlider::SliderToMaximum: ours = ScrollAction::Bottom; break;
    case QAbstractSlider::SliderMove: ours = ScrollAction::ThumbTrack; break;
    default: break;
    }
    // position_ still holds the place before the action, so steps count from there; the slider's
    // position matters only to ThumbTrack.
    bar_->setSliderPosition(ScrolledPosition(range_, position_, ours, bar_->sliderPosition()));
}

void CScrollViewWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateRange();
}

void CScrollViewWnd::wheelEvent(QWheelEvent* event) {
    // Qt counts 120 to a notch: a delta of 240 scrolls two lines up, -120 one line down.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(notches); ++i) Scroll(notches > 0 ? ScrollAction::LineUp : ScrollAction::LineDown);
    // Accepted even at the ends of the range, so the wheel does not pass on to the parent.
    event->accept();
}

}  // namespace tallix
