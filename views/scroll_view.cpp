// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/scroll_view.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace tallix {

namespace {

int Scaled(int logical, qreal zoom) { return static_cast<int>(std::lround(logical * zoom)); }

}  // namespace

CScrollPaneWnd::CScrollPaneWnd(QWidget* view) : QWidget(view) {
    setObjectName(QStringLiteral("ScrollPane"));
    setAccessibleName(QStringLiteral("Rows"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

CScrollViewWnd::CScrollViewWnd(QWidget* parent)
    : QWidget(parent), m_pane(new CScrollPaneWnd(this)), m_bar(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("ScrollView"));
    setAccessibleName(QStringLiteral("Scroll view"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // The rows take the keyboard focus; the bar follows them.
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setAccessibleName(QStringLiteral("Scroll bar"));
    connect(m_bar, &QScrollBar::actionTriggered, this, &CScrollViewWnd::OnBarAction);
    connect(m_bar, &QScrollBar::valueChanged, this, &CScrollViewWnd::MoveTo);
}

void CScrollViewWnd::SetZoom(qreal zoom) {
    if (zoom <= 0) return;
    m_zoom = zoom;
    UpdateRange();
}

int CScrollViewWnd::LogicalHeight() const { return static_cast<int>(std::floor(height() / m_zoom)); }

int CScrollViewWnd::PaneWidth() const {
    return std::max(0, static_cast<int>(std::floor(width() / m_zoom)) - kScrollBarWidth);
}

void CScrollViewWnd::SetContentHeight(int height) {
    m_contentHeight = height;
    m_position = 0;
    UpdateRange();
}

// The page depends on the view's height, so a resized dialog gets a new one;
// the position keeps within the new range.
void CScrollViewWnd::UpdateRange() {
    m_range = RangeFor(m_contentHeight, LogicalHeight(), m_lineStep);
    const int barWidth = Scaled(kScrollBarWidth, m_zoom);
    m_bar->setGeometry(width() - barWidth, 0, barWidth, height());
    m_pane->resize(width() - barWidth, Scaled(m_contentHeight, m_zoom));
    const QSignalBlocker block(m_bar);
    m_bar->setRange(m_range.min, LastPosition(m_range));
    m_bar->setPageStep(m_range.page);
    m_bar->setSingleStep(m_range.step);
    MoveTo(std::clamp(m_position, m_range.min, LastPosition(m_range)));
}

void CScrollViewWnd::ScrollToEnd() { Scroll(ScrollAction::Bottom); }

void CScrollViewWnd::Scroll(ScrollAction action, int thumb) {
    MoveTo(ScrolledPosition(m_range, m_position, action, thumb));
}

void CScrollViewWnd::Show(int top, int bottom) {
    MoveTo(PositionShowing(m_range, m_position, top, bottom, LogicalHeight()));
}

void CScrollViewWnd::MoveTo(int position) {
    m_position = position;
    if (m_bar->value() != position) {
        const QSignalBlocker block(m_bar);
        m_bar->setValue(position);
    }
    m_pane->move(0, Scaled(Offset(), m_zoom));
}

// The bar has moved its slider by its own rule; ours replaces it before the
// value is taken over.
void CScrollViewWnd::OnBarAction(int action) {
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
    m_bar->setSliderPosition(ScrolledPosition(m_range, m_position, ours, m_bar->sliderPosition()));
}

void CScrollViewWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateRange();
}

void CScrollViewWnd::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(notches); ++i) Scroll(notches > 0 ? ScrollAction::LineUp : ScrollAction::LineDown);
    event->accept();
}

}  // namespace tallix
