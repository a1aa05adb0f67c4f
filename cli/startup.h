#pragma once
// What a run does around its keys: the start (records, store, host settings,
// configuration words) and the end (saving).

#include <optional>
#include <string>

#include "cli/options.h"
#include "cli/run.h"

namespace tallix::cli {

// Loads the state the options name and applies the host settings and the
// --config words (running the input-method key through `runner` when word 1
// is set). Returns the reason when the store cannot be used.
std::optional<std::string> StartUp(const Options& options, Runner& runner);

}  // namespace tallix::cli
