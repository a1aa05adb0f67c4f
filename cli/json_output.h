// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --json document: the records after the run, the display texts and what
// the run reported.

#include <string>

#include "cli/run.h"
#include "frontend/state_view.h"

namespace tallix::cli {

std::string JsonDocument(const RunReport& report, const StateView& state);

}  // namespace tallix::cli
