// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/amortization_view.h"

#include "frontend/help_anchors.h"
#include "frontend/state_view.h"
#include "panes/display_pane.h"

namespace tallix {

namespace {

constexpr ViewCaption kCaption = {"Amortization", "Amortization", help_anchor::kAmortization};
constexpr int kRowsTop = 32;
constexpr int kResultsGap = 10;
constexpr int kSideMargin = 2;

// A period bound of the last amortization, read from the state when it paints.
class CPeriodLine : public CDisplayPane {
public:
    using Bound = int16_t AmortizationState::*;

    CPeriodLine(QWidget* owner, ValueTag tag, Bound period) : CDisplayPane(owner), m_tag(tag), m_period(period) {
        m_alternateFont = true;
    }
    std::optional<DisplayLine> Line() const override {
        return StateView::LineOf({static_cast<double>(StateView().Amortization().*m_period), m_tag, kNoIndex}, m_commaRadix);
    }

protected:
    ValueTag LineTag() const override { return m_tag; }

private:
    ValueTag m_tag;
    Bound m_period;
};

}  // namespace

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
    m_results = {new CPeriodLine(this, tag::kStart, &AmortizationState::start),
                 new CPeriodLine(this, tag::kEnd, &AmortizationState::end)};
    for (uint32_t level = 0; level < 3; ++level) m_results.push_back(new CStackLine(this, level, true, false));
    for (CDisplayPane* row : m_results) AddRow(row);
    m_rowHeight = Rows().front()->RowHeight();
    CreateKeypad({code::kAmrt, code::kAprv, code::kAnxt});
    ShowResultsIfAmortized();
}

void CAmortizationView::ShowResultsIfAmortized() {
    const bool shown = StackHoldsAmortization();
    for (CDisplayPane* row : m_results) row->setVisible(shown);
}

void CAmortizationView::LayoutContent(QSize logical) {
    const int width = logical.width() - 2 * kSideMargin;
    int y = kRowsTop;
    for (CDisplayPane* row : Rows()) {
        if (row == m_results.front()) y += kResultsGap;
        Place(row, QRect(kSideMargin, y, width, m_rowHeight));
        y += m_rowHeight;
    }
}

void CAmortizationView::AfterKey(FunctionCode) { ShowReloadedRecords(); }

// The results part follows the records, whoever changed them.
void CAmortizationView::ShowReloadedRecords() {
    ShowResultsIfAmortized();
    Refresh(Rows());
}

}  // namespace tallix
