// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of physical constants; choosing one puts it into X and closes.

#include "views/register_view.h"

class QListWidget;
class QListWidgetItem;

namespace tallix {

class CConstantsView : public CRegisterView {
    Q_OBJECT
public:
    static constexpr int kListId = 1028;

    CConstantsView(QWidget* parent, qreal zoom, ViewKeyPath keys);
    QListWidget* List() const { return list_; }
    // The row at the top of the list as it is scrolled now.
    int TopRow() const;

protected:
    void LayoutContent(QSize logical) override;
    void AfterKey(FunctionCode) override {}
    void showEvent(QShowEvent* event) override;

private:
    void Choose(QListWidgetItem* item);

    QListWidget* list_;
};

}  // namespace tallix
