// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the settings forms (the Preferences, Customize Keyboard) need from the
// window that opens them. The main window implements it and hands itself
// over, so the forms do not depend on the window above them.

class QWidget;

namespace tallix {

class CAdvancedKeypad;
class Calculator;

class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // The window a form is modal to.
    virtual QWidget* FormOwner() = 0;
    // Runs the form's keys and writes its confirmed settings.
    virtual Calculator& Commands() = 0;
    // The panes' scale, at which a form draws keys.
    virtual double Zoom() const = 0;
    // Null until the Advanced view is first shown.
    virtual CAdvancedKeypad* AdvancedKeypad() const = 0;
    // Applies the configuration words to the panes again.
    virtual void RefreshAfterSettings() = 0;
};

}  // namespace tallix
