// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Tap:" group: three radio buttons for the thirds of the display and
// one action list. The group remembers one action per third, so moving the
// radio button shows the action of the third it moves to.

#include <QObject>
#include <array>
#include <vector>

#include "prefs/preference_fields.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QRadioButton;
class QWidget;

namespace tallix {

class CTapGroup : public QObject {
    Q_OBJECT
public:
    // thirds: the page's three Tap rows, left to right. The group's widgets
    // go into the grid at row, the action list on the row below.
    CTapGroup(QWidget* page, QGridLayout* grid, int row, std::vector<const PreferenceField*> thirds);

    void Fill(const ConfigRecord& config);
    void Write(ConfigRecord& config);
    void SetDefaults();

    QComboBox* ActionList() const { return action_; }
    QRadioButton* Radio(int third) const { return radios_[static_cast<size_t>(third)]; }

private:
    void ShowThird(int third);

    std::vector<const PreferenceField*> thirds_;
    std::array<QRadioButton*, 3> radios_{};
    QComboBox* action_ = nullptr;
    std::array<int, 3> remembered_{};
    int current_ = 0;
};

}  // namespace tallix
