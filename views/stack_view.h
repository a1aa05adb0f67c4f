// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RPN stack, every configured level from the top down to X, in a scroll
// view that opens on X; rot, over, drop and x<>y work on it.

#include "views/register_view.h"

namespace tallix {

class CScrollViewWnd;

class CStackView : public CRegisterView {
    Q_OBJECT
public:
    CStackView(QWidget* parent, qreal zoom, ViewKeyPath keys);
    CScrollViewWnd* ScrollView() const { return scroll_; }

protected:
    void LayoutContent(QSize logical) override;
    void AfterKey(FunctionCode code) override;
    // X, as the view opens scrolled to it.
    CDisplayPane* InitialRow() const override { return Rows().back(); }

private:
    CScrollViewWnd* scroll_;
    int rowHeight_ = 0;
};

}  // namespace tallix
