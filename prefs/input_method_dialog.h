// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog of a very first start: which input method the calculator uses.

#include "widgets/titled_dialog.h"

class QComboBox;

namespace tallix {

class CInputMethodDialog : public CTitledDialog {
    Q_OBJECT
public:
    explicit CInputMethodDialog(QWidget* parent = nullptr);

    // Whether the user left through "Preferences" rather than OK.
    bool PreferencesChosen() const { return preferencesChosen_; }
    QComboBox* InputCombo() const { return input_; }

    // After OK or "Preferences": the chosen input method into the
    // configuration and the mode flags (the opener runs it as one command).
    void Apply() const;

private:
    void ChoosePreferences();

    QComboBox* input_;
    bool preferencesChosen_ = false;
};

}  // namespace tallix
