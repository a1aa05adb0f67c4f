// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/register_views.h"

#include "views/amortization_view.h"
#include "views/cash_flow_view.h"
#include "views/constants_view.h"
#include "views/register_list_view.h"
#include "views/stack_view.h"
#include "views/user_registers_view.h"

namespace tallix {

namespace {

// Turns a form number into a newly built dialog. The number less 3 indexes a table of functions
// with one signature, each building one view, and the result gets its minimum and opening size
// before the caller takes ownership.
template <class View>
CRegisterView* New(QWidget* parent, qreal zoom, ViewKeyPath keys) {
    return new View(parent, zoom, std::move(keys));
}

using ViewMaker = CRegisterView* (*)(QWidget*, qreal, ViewKeyPath);

// Indexed by form number less 3.
constexpr ViewMaker kViews[] = {New<CStackView>,        New<CUserRegistersView>, New<CConstantsView>, NewTvmView,
                                New<CAmortizationView>, New<CCashFlowView>,      NewStatisticalView};
constexpr int kFirstViewForm = 3;

}  // namespace

std::unique_ptr<CRegisterView> MakeRegisterView(int form, QWidget* parent, qreal zoom, ViewKeyPath keys) {
    const int i = form - kFirstViewForm;
    // Forms 3 to 9 give indexes 0 to 6; form 2 gives -1 and form 10 gives 7, and both return null.
    if (i < 0 || i >= static_cast<int>(std::size(kViews))) return nullptr;
    std::unique_ptr<CRegisterView> view(kViews[i](parent, zoom, std::move(keys)));
    view->setMinimumSize(view->MinimumSize());
    view->resize(view->InitialSize());
    return view;
}

}  // namespace tallix
