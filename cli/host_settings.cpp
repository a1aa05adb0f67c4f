// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/host_settings.h"

#include "platform/clock.h"
#include "platform/locale_text.h"

namespace tallix::cli {

// Passes a given locale and time on to the platform layer; an option left out makes no call.
void ApplyHostSettings(const Options& options) {
    if (options.locale) platform::SetTextLocale(*options.locale);
    if (options.now) platform::FixLocalTime(*options.now);
}

}  // namespace tallix::cli
