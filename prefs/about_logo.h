// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product logo of the About box: the calculator of the program's icon
// beside its name, drawn at any scale.

#include <QPixmap>

namespace tallix {

// The logo's size in logical pixels.
inline constexpr int kLogoWidth = 157;
inline constexpr int kLogoHeight = 54;

QPixmap TallixLogo(qreal devicePixelRatio);

}  // namespace tallix
