// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/amortization_view.h"

#include "core/records.h"
#include "format/display_text.h"
#include "frontend/help_anchors.h"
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
    CPeriodLine(QWidget* owner, ValueTag tag, const int16_t& period)
        : CDisplayPane(owner), m_tag(tag), m_period(period) {
        m_alternateFont = true;
    }
    std::optional<DisplayLine> Line() const override {
        return ValueLine(m_period, m_tag, kNoIndex, false, {}, m_commaRadix);
    }

protected:
    ValueTag LineTag() const override { return m_tag; }

private:
    ValueTag m_tag;
    const int16_t& m_period;
};

}  // namespace

bool StackHoldsAmortization() {
    return g_calc.stackTag[0] == tag::kInt && g_calc.stackTag[1] == tag::kPrin && g_calc.stackTag[2] == tag::kBal;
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
    m_results = {new CPeriodLine(this, tag::kStart, g_calc.amortStart),
                 new CPeriodLine(this, tag::kEnd, g_calc.amortEnd)};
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
