// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enter Date: a month calendar on which the date and time keys' date is picked.

#include "widgets/titled_dialog.h"

class QCalendarWidget;

namespace tallix {

class CEnterDateDialog : public CTitledDialog {
    Q_OBJECT
public:
    explicit CEnterDateDialog(QWidget* parent = nullptr);

    void SetInitialDate(int year, int month, int day);
    // The picked date, once the dialog closed with OK.
    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }

    QCalendarWidget* Calendar() const { return calendar_; }

    void accept() override;

private:
    QCalendarWidget* calendar_;
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

}  // namespace tallix
