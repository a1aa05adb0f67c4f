// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One page of the Preferences sheet, built from the rows of the field table
// that belong to it. A page is filled from the configuration words the first
// time it is shown, and only a filled page writes them back.

#include <QWidget>
#include <vector>

#include "prefs/preference_fields.h"

class QCheckBox;
class QComboBox;

namespace tallix {

class CTapGroup;

class CPreferencePage : public QWidget {
    Q_OBJECT
public:
    CPreferencePage(PrefPage page, QWidget* parent = nullptr);

    PrefPage Page() const { return page_; }
    bool Filled() const { return filled_; }
    // Fills the controls from the record, once.
    void FillOnce(const ConfigRecord& config);
    // The page's fields into the record; the other bits stay as they are.
    void Write(ConfigRecord& config);
    // Every control of the page back to its default; nothing is written.
    void SetDefaults();

private:
    struct Control {
        const PreferenceField* field;
        QComboBox* combo = nullptr;
        QCheckBox* check = nullptr;
    };

    PrefPage page_;
    std::vector<Control> controls_;
    CTapGroup* tap_ = nullptr;
    bool filled_ = false;
};

}  // namespace tallix
