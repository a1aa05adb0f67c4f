// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/form_changes.h"

#include "core/records.h"

namespace tallix {

// The cast to unsigned means page must not be negative.
void SetUserRegisterPage(int page) { mode_flag::kUserRegPage.Set(g_calc.modeFlags, static_cast<unsigned>(page)); }

}  // namespace tallix
