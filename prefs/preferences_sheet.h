// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Preferences sheet: the pages "General", "Display" and "Keyboard" as
// tabs, always opening on "General". After OK, Apply writes every page that
// was shown into the configuration words; Cancel writes nothing, "Default"
// resets the controls of the page shown.

#include <QDialog>
#include <array>
#include <functional>

#include "prefs/preference_fields.h"

class QPushButton;
class QTabWidget;

namespace tallix {

class CPreferencePage;

class CPreferencesSheet : public QDialog {
    Q_OBJECT
public:
    // runKey: the frame's key path, which takes the input-method key on OK.
    CPreferencesSheet(QWidget* parent, std::function<void(FunctionCode)> runKey);

    CPreferencePage* Page(PrefPage page) const { return pages_[static_cast<size_t>(page)]; }
    QTabWidget* Tabs() const { return tabs_; }

    // The confirmed choices into the configuration words, and the input-method
    // key through runKey; the opener runs it as one command on the newest state.
    void Apply();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowPage(int index);
    void TurnPage(int step);
    void DefaultsOfShownPage();

    std::function<void(FunctionCode)> runKey_;
    QTabWidget* tabs_ = nullptr;
    std::array<CPreferencePage*, kPrefPageCount> pages_{};
};

}  // namespace tallix
