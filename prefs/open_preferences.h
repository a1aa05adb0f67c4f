// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form 0: the Preferences sheet as the frame opens it.

namespace tallix {

class SettingsHost;

// Runs the sheet; when it is confirmed the frame applies the new settings
// at once and they are saved before anything else can happen.
void RunPreferences(SettingsHost& host);

}  // namespace tallix
