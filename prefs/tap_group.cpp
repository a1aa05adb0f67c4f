// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/tap_group.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "prefs/control_text.h"
#include "widgets/named_combo_box.h"

namespace tallix {

// Shows three preference fields through one action list, with a radio button choosing which field
// the list stands for. remembered_ holds an entry index per third, and current_ names the third
// being shown, whose slot can lag behind the list. Fill loads the slots, ShowThird swaps them as
// the radio buttons change, and Write stores them. The list takes its entries from the first
// field, while Write looks each index up in that third's own entries, so the three fields need
// matching entry lists.
CTapGroup::CTapGroup(QWidget* page, QGridLayout* grid, int row, std::vector<const PreferenceField*> thirds)
    : QObject(page), thirds_(std::move(thirds)) {
    auto* label = new QLabel(QStringLiteral("Ta&p:"), page);
    // A group for assistive technology, which reads "Left" as a choice of the tap;
    // the label beside it says so on the screen.
    auto* group = new QGroupBox(page);
    group->setFlat(true);
    group->setAccessibleName(QStringLiteral("Tap"));
    group->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    auto* radioRow = new QHBoxLayout(group);
    radioRow->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QButtonGroup(this);
    for (size_t third = 0; third < radios_.size(); ++third) {
        const PreferenceField& field = *thirds_[third];
        radios_[third] = new QRadioButton(ToQString(field.label), group);
        radios_[third]->setAccessibleName(ToQString(field.name));
        buttons->addButton(radios_[third], static_cast<int>(third));
        radioRow->addWidget(radios_[third]);
    }
    radioRow->addStretch(1);
    action_ = NewNamedComboBox(page, QStringLiteral("Tap action"));
    for (const ChoiceEntry& entry : EntriesOf(*thirds_.front())) action_->addItem(ToQString(entry.text));
    label->setBuddy(action_);
    grid->addWidget(label, row, 0);
    grid->addWidget(group, row, 1, 1, 2);
    grid->addWidget(action_, row + 1, 1);
    connect(buttons, &QButtonGroup::idToggled, this, [this](int third, bool on) {
        // The button going off is reported too; acting on it could switch back to the third just
        // left.
        if (on) ShowThird(third);
    });
}

void CTapGroup::ShowThird(int third) {
    // Saves the outgoing choice before current_ moves: with the list at 4 on third 0, choosing
    // third 1 puts 4 in slot 0 and shows slot 1.
    remembered_[static_cast<size_t>(current_)] = action_->currentIndex();
    current_ = third;
    action_->setCurrentIndex(remembered_[static_cast<size_t>(third)]);
}

// Every fill starts on "Left".
void CTapGroup::Fill(const ConfigRecord& config) {
    for (size_t third = 0; third < remembered_.size(); ++third)
        remembered_[third] = EntryIndexOf(*thirds_[third], config);
    current_ = 0;
    // The list first: checking the radio button remembers what the list shows.
    action_->setCurrentIndex(remembered_[0]);
    // No toggle comes if this button is already checked, which is why the list is set directly
    // above.
    radios_[0]->setChecked(true);
}

void CTapGroup::Write(ConfigRecord& config) {
    // A choice made since the last switch is only in the list, so it is collected first.
    remembered_[static_cast<size_t>(current_)] = action_->currentIndex();
    for (size_t third = 0; third < remembered_.size(); ++third) {
        const PreferenceField& field = *thirds_[third];
        const int index = remembered_[third];
        StoreValue(field, config, EntriesOf(field)[static_cast<size_t>(index)].stored);
    }
}

void CTapGroup::SetDefaults() {
    for (size_t third = 0; third < remembered_.size(); ++third) {
        const PreferenceField& field = *thirds_[third];
        remembered_[third] = IndexOfStored(EntriesOf(field), field.defaultStored);
    }
    // The shown third stays selected, and nothing reaches the configuration until Write.
    action_->setCurrentIndex(remembered_[static_cast<size_t>(current_)]);
}

}  // namespace tallix
