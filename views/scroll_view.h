// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vertically scrolling container for rows that can outgrow their dialog:
// the pane holding the rows moves up and down inside the view, following
// the scroll bar at the view's right. Geometry is kept in logical pixels and
// scaled by the view's zoom, as the panes are.

#include <QWidget>

#include "views/scroll_arithmetic.h"

class QScrollBar;

namespace tallix {

// Only holds the rows; the view moves it.
class CScrollPaneWnd : public QWidget {
    Q_OBJECT
public:
    explicit CScrollPaneWnd(QWidget* view);
};

class CScrollViewWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScrollBarWidth = 13;
    static constexpr int kInitialLineStep = 8;

    explicit CScrollViewWnd(QWidget* parent);

    CScrollPaneWnd* Pane() const { return pane_; }
    void SetZoom(qreal zoom);
    void SetLineStep(int step) { lineStep_ = step; }
    int LineStep() const { return lineStep_; }
    // The rows' total height, in logical pixels; the view starts at the top.
    void SetContentHeight(int height);
    // `count` rows `step` apart: the view scrolls a row at a time over them all.
    void SetRows(int count, int step) {
        SetLineStep(step);
        SetContentHeight(count * step);
    }
    void ScrollToEnd();
    // One scroll-bar notification.
    void Scroll(ScrollAction action, int thumb = 0);
    // Scrolls as little as needed to show the logical rows top to bottom.
    void Show(int top, int bottom);

    int Position() const { return position_; }
    // The pane's y inside the view: 0 or negative.
    int Offset() const { return -position_; }
    const ScrollRange& Range() const { return range_; }
    // The pane's width in logical pixels.
    int PaneWidth() const;
    QScrollBar* ScrollBar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int LogicalHeight() const;
    void UpdateRange();
    void MoveTo(int position);
    void OnBarAction(int action);

    qreal zoom_ = 1.0;
    int position_ = 0;
    int lineStep_ = kInitialLineStep;
    int contentHeight_ = 0;
    ScrollRange range_;
    CScrollPaneWnd* pane_;
    QScrollBar* bar_;
};

}  // namespace tallix
