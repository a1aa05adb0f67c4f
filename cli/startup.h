// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run does before its keys: the calculator opened on the store the
// options name (held until the run's save), the host settings and the
// configuration words.

#include <optional>
#include <string>

#include "cli/options.h"
#include "cli/run.h"

namespace tallix::cli {

// Returns the reason when the store cannot be used; the run then ends.
std::optional<std::string> StartUp(const Options& options, Runner& runner);

}  // namespace tallix::cli
