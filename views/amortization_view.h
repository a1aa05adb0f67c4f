// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loan's registers and, right after an amortization, the periods it
// covered with its interest, principal and balance; amrt, aprv and anxt.

#include "views/register_view.h"

namespace tallix {

class CAmortizationView : public CRegisterView {
    Q_OBJECT
public:
    CAmortizationView(QWidget* parent, qreal zoom, ViewKeyPath keys);
    // Start, End and the three results, shown only after an amortization.
    const std::vector<CDisplayPane*>& ResultRows() const { return results_; }
    void ShowReloadedRecords() override;

protected:
    void LayoutContent(QSize logical) override;
    void AfterKey(FunctionCode code) override;

private:
    void ShowResultsIfAmortized();

    std::vector<CDisplayPane*> results_;
    int rowHeight_ = 0;
};

// Whether X, Y and Z hold what an amortization leaves: Int, Prin and Bal.
bool StackHoldsAmortization();

}  // namespace tallix
