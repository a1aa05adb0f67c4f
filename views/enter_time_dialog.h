// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enter Time: an hour of a twelve-hour clock, the minutes in tens and units,
// and AM or PM, for the time key.

#include "widgets/titled_dialog.h"

class QComboBox;
class QRadioButton;

namespace tallix {

class CEnterTimeDialog : public CTitledDialog {
    Q_OBJECT
public:
    explicit CEnterTimeDialog(QWidget* parent = nullptr);

    // hour 0..23, minute 0..59
    void SetInitialTime(int hour, int minute);
    // The picked time, once the dialog closed with OK.
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }

    QComboBox* HourList() const { return hours_; }
    QComboBox* TensList() const { return tens_; }
    QComboBox* UnitsList() const { return units_; }
    QRadioButton* AmButton() const { return am_; }
    QRadioButton* PmButton() const { return pm_; }

    void accept() override;

private:
    QComboBox* hours_;
    QComboBox* tens_;
    QComboBox* units_;
    QRadioButton* am_;
    QRadioButton* pm_;
    int hour_ = 0;
    int minute_ = 0;
};

}  // namespace tallix
