// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored cash flows from CF0 on, each labelled with its number and, when
// it repeats, its count; in a scroll view, without keys.

#include "views/register_view.h"

namespace tallix {

class CScrollViewWnd;

class CCashFlowView : public CRegisterView {
    Q_OBJECT
public:
    CCashFlowView(QWidget* parent, qreal zoom, ViewKeyPath keys);
    CScrollViewWnd* ScrollView() const { return scroll_; }

protected:
    void LayoutContent(QSize logical) override;
    void AfterKey(FunctionCode) override {}

private:
    CScrollViewWnd* scroll_;
    int rowHeight_ = 0;
};

// The entries from CF0 up to the first whose count is below 1.
int CashFlowEntryCount();

}  // namespace tallix
