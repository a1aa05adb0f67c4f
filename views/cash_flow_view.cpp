// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/cash_flow_view.h"

#include "frontend/help_anchors.h"
#include "frontend/state_view.h"
#include "panes/display_pane.h"
#include "views/scroll_view.h"

namespace tallix {

namespace {

// Shows one line for each stored cash flow in a scroll view. The constructor counts the entries
// once and creates their lines on the scroll view's pane, and LayoutContent stacks them again
// whenever the size changes.
constexpr ViewCaption kCaption = {"Cash Flow Entries", "Cash Flow Entries", help_anchor::kCashFlow};
constexpr int kRowGap = 2;
constexpr int kSmallFontFrom = 11;

}  // namespace

int CashFlowEntryCount() {
    const std::span<const int32_t> counts = StateView().Registers().cashFlowCounts;
    // Stops at the first count below 1, so counts of 1, 3, 0, 2 give 2 entries and the last is not
    // reached.
    int n = 0;
    while (n < static_cast<int>(counts.size()) && counts[static_cast<size_t>(n)] >= 1) ++n;
    return n;
}

CCashFlowView::CCashFlowView(QWidget* parent, qreal zoom, ViewKeyPath keys)
    : CRegisterView(parent, kCaption, zoom, std::move(keys)), scroll_(new CScrollViewWnd(this)) {
    const int n = CashFlowEntryCount();
    scroll_->SetZoom(zoom);
    // The line's tag labels it "CFj" with its number and count.
    for (int j = 0; j < n; ++j)
        AddRow(new CRegisterLine(scroll_->Pane(), static_cast<uint32_t>(j), n >= kSmallFontFrom, false));
    // Without entries there is no front row to ask, and the height stays 0.
    rowHeight_ = Rows().empty() ? 0 : Rows().front()->RowHeight();
    scroll_->SetRows(n, rowHeight_ + kRowGap);
}

void CCashFlowView::LayoutContent(QSize logical) {
    // In a window lower than the title band the height is held at 0 instead of turning negative.
    Place(scroll_, QRect(0, kTitleBand, logical.width(), std::max(0, logical.height() - kTitleBand)));
    const int width = scroll_->PaneWidth();
    int y = 0;
    for (CDisplayPane* row : Rows()) {
        Place(row, QRect(0, y, width, rowHeight_));
        y += rowHeight_ + kRowGap;
    }
}

}  // namespace tallix
