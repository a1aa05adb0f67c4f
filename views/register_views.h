// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven register views by their form numbers (3 to 9).

#include <memory>

#include "views/register_view.h"

namespace tallix {

// The view of a form number, not yet shown; nothing for another number.
std::unique_ptr<CRegisterView> MakeRegisterView(int form, QWidget* parent, qreal zoom, ViewKeyPath keys);

}  // namespace tallix
