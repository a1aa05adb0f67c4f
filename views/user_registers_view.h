// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user registers ten at a time, with a toolbar of pages. While STO, RCL
// or x<> waits for its register, a row completes it.

#include <QList>

#include "views/register_view.h"

class QToolButton;

namespace tallix {

class CUserRegisterLine;

class CUserRegistersView : public CRegisterView {
    Q_OBJECT
public:
    static constexpr int kRowsPerPage = 10;

    CUserRegistersView(QWidget* parent, qreal zoom, ViewKeyPath keys);

    int Page() const { return page_; }
    int PageCount() const;
    void SelectPage(int page);
    // Completes a waiting register prefix with the row's register.
    void CompletePrefix(uint32_t reg);
    QToolButton* PageButton(int page) const { return pageButtons_.value(page); }

protected:
    void LayoutContent(QSize logical) override;
    void AfterKey(FunctionCode code) override;
    bool RowChosen(CDisplayPane* row) override;
    bool MovePastEdge(int delta) override;
    void PageKey(int delta) override;

private:
    void CreatePageToolbar();

    int page_ = 0;
    std::vector<CUserRegisterLine*> lines_;  // by row number, 0 to 9
    QList<QToolButton*> pageButtons_;
    bool closeAfterPrefix_;
    int rowHeight_ = 0;
};

}  // namespace tallix
