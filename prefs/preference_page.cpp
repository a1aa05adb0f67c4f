// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/preference_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <iterator>

#include "prefs/control_text.h"
#include "prefs/tap_group.h"
#include "widgets/named_combo_box.h"

namespace tallix {

namespace {

// The grid's columns: the label, the control, and the one beside it.
constexpr int kLabelColumn = 0;
constexpr int kControlColumn = 1;
constexpr int kBesideColumn = 2;

}  // namespace

// Creates the controls without reading any settings; FillOnce supplies the values later. The row
// counter starts at -1 and moves on for each field not marked sameRow: on the General page Input
// takes row 0, Stack size joins it there, and Integer starts row 1.
CPreferencePage::CPreferencePage(PrefPage page, QWidget* parent) : QWidget(parent), page_(page) {
    QString title = ToQString(PageTitle(page));
    // The accessible name is the tab title without its mnemonic mark.
    setAccessibleName(title.remove('&'));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(kControlColumn, 1);
    grid->setColumnStretch(kBesideColumn, 1);
    int row = -1;
    const std::vector<const PreferenceField*> fields = FieldsOfPage(page);
    for (const PreferenceField* field : fields) {
        if (field->kind == ControlKind::Tap) {
            // The first Tap field builds one group from all the Tap fields of the page, so the
            // later ones are skipped here.
            if (tap_) continue;
            std::vector<const PreferenceField*> thirds;
            std::ranges::copy_if(fields, std::back_inserter(thirds),
                                 [](const PreferenceField* f) { return f->kind == ControlKind::Tap; });
            tap_ = new CTapGroup(this, grid, row + 1, std::move(thirds));
            // Two grid rows are set aside for the group. On the Display page it starts at row 0,
            // the counter becomes 1, and Theme lands on row 2.
            row += 2;
            continue;
        }
        if (!field->sameRow) ++row;
        Control control{field};
        QWidget* widget = nullptr;
        if (field->kind == ControlKind::Check) {
            control.check = new QCheckBox(ToQString(field->label), this);
            widget = control.check;
        } else {
            control.combo = NewNamedComboBox(this, ToQString(field->name));
            // Items go in exactly as EntriesOf lists them, since Write uses the combo's index to
            // find the entry again.
            for (const ChoiceEntry& entry : EntriesOf(*field)) control.combo->addItem(ToQString(entry.text));
            widget = control.combo;
        }
        widget->setAccessibleName(ToQString(field->name));
        if (control.check) {
            if (field->sameRow) {
                grid->addWidget(widget, row, kBesideColumn);
            } else {
                // Spans the label and control columns (2 - 0 = 2), leaving the third free for a
                // control on the same row.
                grid->addWidget(widget, row, kLabelColumn, 1, kBesideColumn - kLabelColumn);
            }
        } else {
            auto* label = new QLabel(ToQString(field->label), this);
            label->setBuddy(widget);
            if (field->sameRow) {
                // The second list of a row keeps its label beside it.
                auto* beside = new QHBoxLayout;
                beside->addWidget(label);
                beside->addWidget(widget, 1);
                grid->addLayout(beside, row, kBesideColumn);
            } else {
                grid->addWidget(label, row, kLabelColumn);
                grid->addWidget(widget, row, kControlColumn);
            }
        }
        controls_.push_back(control);
    }
    // The empty row below the last takes the spare height, which keeps the controls together at
    // the top.
    grid->setRowStretch(row + 1, 1);
}

void CPreferencePage::FillOnce(const ConfigRecord& config) {
    // Filling again when the user returns to the tab would discard edits not yet confirmed.
    if (filled_) return;
    filled_ = true;
    for (const Control& control : controls_) {
        if (control.check) {
            control.check->setChecked(StoredValue(*control.field, config) != 0);
        } else {
            control.combo->setCurrentIndex(EntryIndexOf(*control.field, config));
        }
    }
    if (tap_) tap_->Fill(config);
}

void CPreferencePage::Write(ConfigRecord& config) {
    // The controls of a page never shown still hold their initial state, and writing that would
    // overwrite the user's settings.
    if (!filled_) return;
    for (const Control& control : controls_) {
        if (control.check) {
            StoreValue(*control.field, config, control.check->isChecked() ? 1 : 0);
        } else {
            // An empty list (no themes built) has nothing to store.
            const std::vector<ChoiceEntry> entries = EntriesOf(*control.field);
            const int index = control.combo->currentIndex();
            // An index of -1 means nothing is selected, and the field then keeps its bits.
            // Otherwise the entry's value is stored, not the index: Fixed at index 1 stores 3.
            if (index >= 0 && index < static_cast<int>(entries.size())) {
                StoreValue(*control.field, config, entries[static_cast<size_t>(index)].stored);
            }
        }
    }
    if (tap_) tap_->Write(config);
}

// Only the controls change, and the filled flag is left alone: on a page not yet filled, a later
// FillOnce would replace these defaults.
void CPreferencePage::SetDefaults() {
    for (const Control& control : controls_) {
        if (control.check) {
            control.check->setChecked(control.field->defaultStored != 0);
        } else {
            // The default is a stored value, so it is looked up first: 4 for Stack size selects
            // index 0.
            control.combo->setCurrentIndex(IndexOfStored(EntriesOf(*control.field), control.field->defaultStored));
        }
    }
    if (tap_) tap_->SetDefaults();
}

}  // namespace tallix
