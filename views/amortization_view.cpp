// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/amortization_view.h"

#include "frontend/help_anchors.h"
#include "frontend/state_view.h"
#include "panes/display_pane.h"

namespace tallix {

namespace {

// Shows the loan's registers above the results of the last amortization: its period bounds and
// three stack levels. The results are hidden unless the tags on the stack say that an amortization
// left them there. Rows read the state when they paint, so a key or a reload only needs to set the
// visibility again and repaint.
constexpr ViewCaption kCaption = {"Amortization", "Amortization", help_anchor::kAmortization};
constexpr int kRowsTop = 32;
constexpr int kResultsGap = 10;
constexpr int kSideMargin = 2;

// A period bound of the last amortization, read from the state when it paints.
class CPeriodLine : public CDisplayPane {
public:
    using Bound = int16_t AmortizationState::*;

    // The member pointer chooses the field, so one class serves both the start and the end period.
    CPeriodLine(QWidget* owner, ValueTag tag, Bound period) : CDisplayPane(owner), tag_(tag), period_(period) {
        alternateFont_ = true;
    }
    std::optional<DisplayLine> Line() const override {
        return StateView::LineOf({static_cast<double>(StateView().Amortization().*period_), tag_, kNoIndex},
                                 commaRadix_);
    }

protected:
    ValueTag LineTag() const override { return tag_; }

private:
    ValueTag tag_;
    Bound period_;
};

}  // namespace

// Recognized by tags alone, in this order: interest on level 0, principal on 1, balance on 2.
// Other tags on any of the three hide the results.
bool StackHoldsAmortization() {
    const StateView state;
    return state.Level(0).tag == tag::kInt && state.Level(1).tag == tag::kPrin && state.Level(2).tag == tag::kBal;
}

CAmortizationView::CAmortizationView(QWidget* parent, qreal zoom, ViewKeyPath keys)
    : CRegisterView(parent, kCaption, zoom, std::move(keys)) {
    const NamedRegister loan[] = {{reg::kPYR, tag::kPYR},
                                  {reg::kN, tag::kN},
                                  {reg::kIYR, tag::kIYR},
                                  {reg::kPV, tag::kPV},
                                  {reg::kPMT, tag::kPMT}};
    for (const NamedRegister& r : loan)
        AddRow(new CTaggedRegisterLine(this, static_cast<uint32_t>(r.reg), r.tag, true));
    // The start row must stay first, as LayoutContent puts the gap before results_.front().
    results_ = {new CPeriodLine(this, tag::kStart, &AmortizationState::start),
                new CPeriodLine(this, tag::kEnd, &AmortizationState::end)};
    for (uint32_t level = 0; level < 3; ++level) results_.push_back(new CStackLine(this, level, true, false));
    for (CDisplayPane* row : results_) AddRow(row);
    // One height serves all rows, taken from the first, so rows must have been added by now.
    rowHeight_ = Rows().front()->RowHeight();
    CreateKeypad({code::kAmrt, code::kAprv, code::kAnxt});
    ShowResultsIfAmortized();
}

void CAmortizationView::ShowResultsIfAmortized() {
    const bool shown = StackHoldsAmortization();
    for (CDisplayPane* row : results_) row->setVisible(shown);
}

void CAmortizationView::LayoutContent(QSize logical) {
    const int width = logical.width() - 2 * kSideMargin;
    int y = kRowsTop;
    for (CDisplayPane* row : Rows()) {
        // With rows 20 high, the five loan rows begin at 32 and the results at 32 + 100 + 10 =
        // 142. Hidden rows are placed too, so showing them needs no new layout.
        if (row == results_.front()) y += kResultsGap;
        Place(row, QRect(kSideMargin, y, width, rowHeight_));
        y += rowHeight_;
    }
}

void CAmortizationView::AfterKey(FunctionCode) { ShowReloadedRecords(); }

// The results part follows the records, whoever changed them.
void CAmortizationView::ShowReloadedRecords() {
    ShowResultsIfAmortized();
    Refresh(Rows());
}

}  // namespace tallix
