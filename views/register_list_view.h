// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed list of named registers, each shown with its own tag and no keys
// of its own: the TVM and the Statistical views.

#include <vector>

#include "views/register_view.h"

namespace tallix {

class CRegisterListView : public CRegisterView {
    Q_OBJECT
public:
    CRegisterListView(QWidget* parent, const ViewCaption& caption, const std::vector<NamedRegister>& registers,
                      qreal zoom, ViewKeyPath keys);

protected:
    void LayoutContent(QSize logical) override;
    void AfterKey(FunctionCode) override {}

private:
    int rowHeight_ = 0;
};

// P/YR, N (in years or months where P/YR says so), I/YR, PV, PMT and FV.
CRegisterView* NewTvmView(QWidget* parent, qreal zoom, ViewKeyPath keys);
// n, Σx, Σx², Σy, Σy², Σxy.
CRegisterView* NewStatisticalView(QWidget* parent, qreal zoom, ViewKeyPath keys);

}  // namespace tallix
