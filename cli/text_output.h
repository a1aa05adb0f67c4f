// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display as text: the lines the main display would draw.

#include <string>

namespace tallix::cli {

// The top `lines` stack lines, top line first, one per row; with more than one
// line each starts with its fixed label ("T:", "Z:", "Y:", "X:").
std::string DisplayText(int lines);

}  // namespace tallix::cli
