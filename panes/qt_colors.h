// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Theme colours as the window toolkit takes them.

#include <QColor>

#include "panes/theme.h"

namespace tallix {

inline QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }
inline QColor SlotColor(const ColorTable& colors, int slot) { return ToQColor(colors[static_cast<size_t>(slot)]); }

}  // namespace tallix
