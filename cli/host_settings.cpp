// Placeholder until this part is built: the engine has no clock or locale
// hook yet, so --now and --locale are checked but not put into effect.
#include "cli/host_settings.h"

namespace tallix::cli {

void ApplyHostSettings(const Options&) {}

}  // namespace tallix::cli
