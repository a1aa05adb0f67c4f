// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/enter_date_dialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "frontend/date_picking.h"
#include "frontend/help_anchors.h"
#include "views/calendar_accessible.h"
#include "widgets/dialog_title.h"
#include "widgets/help_key.h"

namespace tallix {

namespace {

// Shows a month calendar with OK and Cancel and keeps the day picked. The constructor limits the
// calendar to the pickable days and connects both OK and the activation of a day to accept, which
// copies the selected date into the fields that Year, Month and Day return. Cancel goes to reject
// and leaves these fields as they were, 0 in a new dialog.
QDate DateOf(const DateTimeFields& f) { return QDate(f.year, f.month, f.day); }

}  // namespace

CEnterDateDialog::CEnterDateDialog(QWidget* parent) : CTitledDialog(parent) {
    setWindowTitle("Enter Date");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kDialogTitleHeight + 1, 0, 8);

    calendar_ = new QCalendarWidget(this);
    calendar_->setAccessibleName("Calendar");
    NameCalendarParts(*calendar_);
    calendar_->setDateRange(DateOf(FirstPickableDay()), DateOf(LastPickableDay()));
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    layout->addWidget(calendar_);
    // Return (or a double click) on a day confirms it, as OK does.
    connect(calendar_, &QCalendarWidget::activated, this, &CEnterDateDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setContentsMargins(8, 0, 8, 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &CEnterDateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    AddHelpKey(*this, help_anchor::kEnterDate);
    calendar_->setFocus();
}

void CEnterDateDialog::SetInitialDate(int year, int month, int day) {
    // The calendar ignores an invalid date, such as 30 February, and moves one outside its range
    // to the nearer end.
    calendar_->setSelectedDate(QDate(year, month, day));
}

void CEnterDateDialog::accept() {
    // Read before QDialog::accept, which closes the dialog and tells listeners, who may ask for
    // the date at once.
    const QDate picked = calendar_->selectedDate();
    year_ = picked.year();
    month_ = picked.month();
    day_ = picked.day();
    QDialog::accept();
}

}  // namespace tallix
