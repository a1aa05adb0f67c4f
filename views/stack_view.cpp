// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/stack_view.h"

#include "frontend/help_anchors.h"
#include "frontend/state_view.h"
#include "panes/display_pane.h"
#include "views/scroll_view.h"

namespace tallix {

namespace {

constexpr ViewCaption kCaption = {"RPN Stack", "Stack", help_anchor::kStack};
constexpr int kRowGap = 2;
// The keypad stands this far below the rows.
constexpr int kBottomMargin = 42;

}  // namespace

CStackView::CStackView(QWidget* parent, qreal zoom, ViewKeyPath keys)
    : CRegisterView(parent, kCaption, zoom, std::move(keys)), scroll_(new CScrollViewWnd(this)) {
    // The configured depth, whatever the input method in use.
    const int levels = std::clamp(StateView().RpnStackSize(), 4, StateView::StackLevels());
    const bool alternateFont = levels >= 9;
    scroll_->SetZoom(zoom);
    for (int level = levels - 1; level >= 0; --level) {
        AddRow(new CStackLine(scroll_->Pane(), static_cast<uint32_t>(level), alternateFont, true));
    }
    rowHeight_ = Rows().front()->RowHeight();
    scroll_->SetRows(levels, rowHeight_ + kRowGap);
    // X, at the bottom, is in sight.
    scroll_->ScrollToEnd();
    CreateKeypad({code::kRot, code::kOver, code::kDrop, code::kSwapXY});
}

void CStackView::LayoutContent(QSize logical) {
    Place(scroll_, QRect(0, kTitleBand, logical.width(), std::max(0, logical.height() - kTitleBand - kBottomMargin)));
    const int width = scroll_->PaneWidth();
    int y = 0;
    for (CDisplayPane* row : Rows()) {
        Place(row, QRect(0, y, width, rowHeight_));
        y += rowHeight_ + kRowGap;
    }
}

// x<>y touches X and Y, rot the three lowest levels, anything else may move every level.
void CStackView::AfterKey(FunctionCode code) {
    const std::vector<CDisplayPane*>& rows = Rows();
    size_t changed = rows.size();
    if (code == code::kSwapXY) changed = 2;
    if (code == code::kRot) changed = 3;
    // X is the last row.
    Refresh({rows.end() - static_cast<std::ptrdiff_t>(std::min(changed, rows.size())), rows.end()});
}

}  // namespace tallix
