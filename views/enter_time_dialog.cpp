// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/enter_time_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frontend/date_picking.h"
#include "frontend/help_anchors.h"
#include "widgets/dialog_title.h"
#include "widgets/help_key.h"
#include "widgets/named_combo_box.h"

namespace tallix {

namespace {

// Builds a time from three drop-down lists and two radio buttons, and converts between them and a
// 24-hour time. SetInitialTime sets the controls from an hour and a minute, and accept reads them
// back before it closes the dialog. Both work with list positions and not with the text of the
// entries, so the ranges given to NumberList must match their arithmetic.
QComboBox* NumberList(QWidget* parent, int first, int last, const char* name) {
    QComboBox* list = NewNamedComboBox(parent, QString::fromLatin1(name));
    for (int n = first; n <= last; ++n) list->addItem(QString::number(n));
    return list;
}

}  // namespace

CEnterTimeDialog::CEnterTimeDialog(QWidget* parent) : CTitledDialog(parent) {
    setWindowTitle("Enter Time");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, kDialogTitleHeight + 12, 12, 8);

    auto* row = new QHBoxLayout;
    // This list starts at 1, so a position is one less than the hour it shows: 12 stands at
    // position 11. The minute lists start at 0, where position and digit are equal.
    hours_ = NumberList(this, 1, 12, "Hour");
    tens_ = NumberList(this, 0, 5, "Tens of minutes");
    units_ = NumberList(this, 0, 9, "Units of minutes");
    row->addWidget(hours_);
    row->addWidget(new QLabel(":", this));
    // The two digits of the minutes side by side, read as one number.
    auto* minutes = new QHBoxLayout;
    minutes->setSpacing(0);
    minutes->addWidget(tens_);
    minutes->addWidget(units_);
    row->addLayout(minutes);
    row->addSpacing(8);
    auto* halfDay = new QVBoxLayout;
    // Both buttons have the dialog as parent, so Qt lets only one be checked, and accept needs to
    // ask only pm_.
    am_ = new QRadioButton("&AM", this);
    pm_ = new QRadioButton("&PM", this);
    halfDay->addWidget(am_);
    halfDay->addWidget(pm_);
    row->addLayout(halfDay);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CEnterTimeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    AddHelpKey(*this, help_anchor::kEnterTime);
    // Makes sure that AM or PM is checked even if the caller sets no time.
    SetInitialTime(0, 0);
    hours_->setFocus();
}

void CEnterTimeDialog::SetInitialTime(int hour, int minute) {
    hours_->setCurrentIndex(TwelveHourEntryOf(hour));
    // Minute 47 selects position 4 here and 7 below; 60 would ask for a position 6 that the tens
    // list lacks.
    tens_->setCurrentIndex(minute / 10);
    units_->setCurrentIndex(minute % 10);
    (hour < 12 ? am_ : pm_)->setChecked(true);
}

void CEnterTimeDialog::accept() {
    hour_ = HourOfTwelveHourEntry(hours_->currentIndex(), pm_->isChecked());
    // The reverse of SetInitialTime: positions 4 and 7 give 47.
    minute_ = tens_->currentIndex() * 10 + units_->currentIndex();
    QDialog::accept();
}

}  // namespace tallix
