// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/register_list_view.h"

#include "frontend/help_anchors.h"
#include "panes/display_pane.h"

namespace tallix {

namespace {

// Shows a fixed set of registers as lines below one another. NewTvmView and NewStatisticalView
// supply the caption and the registers; the constructor makes a line for each in the order given,
// and LayoutContent stacks them at each change of size. That order is also the one in which the
// arrow keys move through the lines.
constexpr int kRowsTop = 33;
constexpr int kRowGap = 2;
constexpr int kSideMargin = 2;

}  // namespace

CRegisterListView::CRegisterListView(QWidget* parent, const ViewCaption& caption,
                                     const std::vector<NamedRegister>& registers, qreal zoom, ViewKeyPath keys)
    : CRegisterView(parent, caption, zoom, std::move(keys)) {
    for (const NamedRegister& r : registers) {
        AddRow(new CTaggedRegisterLine(this, static_cast<uint32_t>(r.reg), r.tag, false));
    }
    // Needs at least one register, as front() of an empty list is undefined; both functions below
    // pass six. The first line's height is used for all.
    rowHeight_ = Rows().front()->RowHeight();
}

void CRegisterListView::LayoutContent(QSize logical) {
    int y = kRowsTop;
    for (CDisplayPane* row : Rows()) {
        Place(row, QRect(kSideMargin, y, logical.width() - 2 * kSideMargin, rowHeight_));
        y += rowHeight_ + kRowGap;
    }
}

// As with any Qt widget, the parent owns the view returned; without one, the caller has to delete
// it.
CRegisterView* NewTvmView(QWidget* parent, qreal zoom, ViewKeyPath keys) {
    return new CRegisterListView(parent, {"TVM", "Time Value of Money", help_anchor::kTvm},
                                 {{reg::kPYR, tag::kPYR},
                                  {reg::kN, tag::kN},
                                  {reg::kIYR, tag::kIYR},
                                  {reg::kPV, tag::kPV},
                                  {reg::kPMT, tag::kPMT},
                                  {reg::kFV, tag::kFV}},
                                 zoom, std::move(keys));
}

CRegisterView* NewStatisticalView(QWidget* parent, qreal zoom, ViewKeyPath keys) {
    return new CRegisterListView(parent, {"Statistical Registers", "Statistical Registers", help_anchor::kStatistical},
                                 {{reg::kStatN, tag::kStatN},
                                  {reg::kSumX, 1301},
                                  {reg::kSumX2, 1302},
                                  {reg::kSumY, 1303},
                                  {reg::kSumY2, 1304},
                                  {reg::kSumXY, 1305}},
                                 zoom, std::move(keys));
}

}  // namespace tallix
