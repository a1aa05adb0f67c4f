// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/user_registers_view.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

#include "frontend/form_changes.h"
#include "frontend/help_anchors.h"
#include "frontend/state_view.h"
#include "panes/display_pane.h"

namespace tallix {

namespace {

constexpr ViewCaption kCaption = {"User Registers", "User Registers", help_anchor::kUserRegisters};
constexpr int kRowGap = 3;
constexpr int kPagesWithHundred = 10;
constexpr int kPagesWithout = 2;
constexpr int kSideMargin = 2;

bool PrefixPending() { return StateView().PrefixPending(); }

}  // namespace

// A register row that can be pressed while a prefix waits for its register.
class CUserRegisterLine : public CRegisterLine {
public:
    CUserRegisterLine(QWidget* owner, int row) : CRegisterLine(owner, static_cast<uint32_t>(row), true, true) {}
    bool IsPressable() const override { return PrefixPending(); }
    void Address(uint32_t reg) {
        index_ = reg;
        update();
    }
};

CUserRegistersView::CUserRegistersView(QWidget* parent, qreal zoom, ViewKeyPath keys)
    : CRegisterView(parent, kCaption, zoom, std::move(keys)), closeAfterPrefix_(PrefixPending()) {
    for (int row = 0; row < kRowsPerPage; ++row) lines_.push_back(new CUserRegisterLine(this, row));
    // Row 9 stands at the top.
    for (int row = kRowsPerPage - 1; row >= 0; --row) {
        CUserRegisterLine* line = lines_[static_cast<size_t>(row)];
        AddRow(line);
        // A tap without a waiting prefix does nothing.
        connect(line, &CDisplayPane::Tapped, this, [this](int, int, uint32_t reg) { CompletePrefix(reg); });
    }
    rowHeight_ = lines_.front()->RowHeight();
    CreatePageToolbar();
    CreateKeypad({code::kStore, code::kRecall, code::kExchange, code::kSwapXY});
    SelectPage(StateView().UserRegisterPage());
}

int CUserRegistersView::PageCount() const { return StateView().HundredRegisters() ? kPagesWithHundred : kPagesWithout; }

void CUserRegistersView::CreatePageToolbar() {
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int page = 0; page < kPagesWithHundred; ++page) {
        auto* button = new QToolButton(this);
        button->setText(QString::number(page));
        button->setAccessibleName(QStringLiteral("Page %1").arg(page));
        button->setToolTip(QStringLiteral("Registers %1 to %2").arg(page * 10).arg(page * 10 + 9));
        button->setCheckable(true);
        button->setEnabled(page < PageCount());
        button->setFocusPolicy(Qt::NoFocus);
        group->addButton(button, page);
        BottomBar()->addWidget(button);
        pageButtons_ << button;
    }
    BottomBar()->addStretch(1);
    connect(group, &QButtonGroup::idClicked, this, &CUserRegistersView::SelectPage);
}

void CUserRegistersView::SelectPage(int page) {
    if (page < 0) return;
    // Without the hundred registers only pages 0 and 1 exist.
    page_ = std::min(page, PageCount() - 1);
    RunAsCommand([this] { SetUserRegisterPage(page_); });
    pageButtons_[page_]->setChecked(true);
    for (int row = 0; row < kRowsPerPage; ++row) {
        lines_[static_cast<size_t>(row)]->Address(static_cast<uint32_t>(page_ * kRowsPerPage + row));
    }
    Refresh(Rows());
}

// The register addressing of the prefix keys: two digits with the hundred
// registers; without them one digit, after the decimal point for 10 to 19.
// The keys of one tap are one command.
void CUserRegistersView::CompletePrefix(uint32_t reg) {
    RunAsCommand([&] {
        if (!PrefixPending()) return;
        const auto digit = [](uint32_t d) { return static_cast<FunctionCode>(d); };
        if (StateView().HundredRegisters()) {
            ExecuteViewKey(digit(reg / 10));
        } else if (reg >= 10) {
            ExecuteViewKey(code::kPoint);
        }
        ExecuteViewKey(digit(reg % 10));
    });
    Refresh(Rows());
    if (closeAfterPrefix_) accept();
}

void CUserRegistersView::LayoutContent(QSize logical) {
    const int width = logical.width() - 2 * kSideMargin;
    for (int row = 0; row < kRowsPerPage; ++row) {
        const int y = kTitleBand + (kRowsPerPage - 1 - row) * (rowHeight_ + kRowGap);
        Place(lines_[static_cast<size_t>(row)], QRect(kSideMargin, y, width, rowHeight_));
    }
}

void CUserRegistersView::AfterKey(FunctionCode) {
    // A keypad key ends the view's part in a prefix typed before it opened.
    closeAfterPrefix_ = false;
    Refresh(Rows());
}

bool CUserRegistersView::RowChosen(CDisplayPane* row) {
    if (!PrefixPending()) return false;
    CompletePrefix(row->Index());
    return true;
}

// Past the top row the registers go on upwards on the next page, past the
// bottom one downwards on the previous, as the cursor keys turn the pages.
bool CUserRegistersView::MovePastEdge(int delta) {
    const bool up = delta < 0;
    PageKey(up ? +1 : -1);
    lines_[up ? 0 : kRowsPerPage - 1]->setFocus(Qt::OtherFocusReason);
    return true;
}

void CUserRegistersView::PageKey(int delta) {
    const int count = PageCount();
    SelectPage((page_ + (delta > 0 ? 1 : count - 1)) % count);
}

}  // namespace tallix
