// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/constants_view.h"

#include <QListWidget>
#include <cmath>

#include "frontend/form_changes.h"
#include "frontend/help_anchors.h"
#include "frontend/state_view.h"

namespace tallix {

namespace {

// Lists the physical constants by name, recalls the one chosen and closes. The list is filled in
// the order of kPhysicalConstants, so a row number is also the index of its constant. Choose hands
// RecallConstant that row and the row then at the top, and showEvent scrolls to LastConstant.
constexpr ViewCaption kCaption = {"Constants", "Constants", help_anchor::kConstants};
constexpr int kListTextHeight = 13;

}  // namespace

CConstantsView::CConstantsView(QWidget* parent, qreal zoom, ViewKeyPath keys)
    : CRegisterView(parent, kCaption, zoom, std::move(keys)), list_(new QListWidget(this)) {
    list_->setObjectName(QStringLiteral("list%1").arg(kListId));
    list_->setAccessibleName(QStringLiteral("Constants"));
    QFont font = list_->font();
    font.setPixelSize(static_cast<int>(std::lround(kListTextHeight * zoom)));
    list_->setFont(font);
    for (const PhysicalConstant& constant : kPhysicalConstants) {
        // A tag without a name still adds an empty entry, which keeps the rows in step with the
        // table.
        const std::string_view name = StateView::TagName(constant.name).value_or(std::string_view{});
        list_->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    }
    connect(list_, &QListWidget::itemClicked, this, &CConstantsView::Choose);
    connect(list_, &QListWidget::itemActivated, this, &CConstantsView::Choose);
    list_->setFocus(Qt::OtherFocusReason);
}

void CConstantsView::LayoutContent(QSize logical) {
    Place(list_, QRect(0, kTitleBand, logical.width(), std::max(0, logical.height() - kTitleBand)));
}

// The list opens where it was left by the last choice.
void CConstantsView::showEvent(QShowEvent* event) {
    CRegisterView::showEvent(event);
    // Held within the list, so that item() finds an entry whatever number was stored.
    const int top = std::clamp(StateView().LastConstant(), 0, kConstantCount - 1);
    list_->scrollToItem(list_->item(top), QAbstractItemView::PositionAtTop);
    // NoUpdate makes the row current for the arrow keys without showing it as selected.
    list_->setCurrentRow(top, QItemSelectionModel::NoUpdate);
}

int CConstantsView::TopRow() const {
    // A point just inside the top left corner; an empty list has no row there and gives 0.
    const QModelIndex index = list_->indexAt(QPoint(1, 1));
    return index.isValid() ? index.row() : 0;
}

void CConstantsView::Choose(QListWidgetItem* item) {
    // Where the platform activates on a single click, one click raises both connected signals. The
    // second finds the dialog accepted and is dropped, so the constant is recalled once.
    if (!item || result() == QDialog::Accepted) return;
    const int row = list_->row(item);
    const int top = TopRow();
    RunAsCommand([row, top] { RecallConstant(row, top); });
    list_->clearSelection();
    accept();
}

}  // namespace tallix
