// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/startup.h"

#include <filesystem>

namespace tallix::cli {

namespace {

// With a store the application's registry folder is read unless another is
// given; without one, only a registry folder that is given.
std::optional<std::filesystem::path> RegistryFolder(const Options& options) {
    if (options.registry) return std::filesystem::path(*options.registry);
    if (options.store) return DefaultRegistryRoot();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StartUp(const Options& options, Runner& runner) {
    const std::filesystem::path store = options.store ? std::filesystem::path(*options.store) : std::filesystem::path();
    const CalculatorStart start = OpenCalculator(store, RegistryFolder(options), StoreHold::WholeRun);
    if (!start.store.ok) return "cannot use the store '" + *options.store + "': " + start.store.reason;
    runner.Commands().StartRun({
        .locale = options.locale,
        .now = options.now,
        // A run that neither keeps nor shows its tape does not print one: the
        // recorder's formatting is the larger part of a key's cost.
        .recordTape = options.store || options.tape || options.json,
        .config = options.config,
    });
    runner.BeginKeys();
    return std::nullopt;
}

}  // namespace tallix::cli
