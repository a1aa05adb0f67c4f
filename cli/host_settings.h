// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's clock and locale as the options fix them (--now, --locale).

#include "cli/options.h"

namespace tallix::cli {

void ApplyHostSettings(const Options& options);

}  // namespace tallix::cli
