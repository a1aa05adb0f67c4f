// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's local clock. The engine reads the time of day only through here,
// so that tests and tallix-cli (--now) can fix it.

#include "platform/civil_time.h"

namespace tallix::platform {

// The local date and time: the fixed one while a time is fixed, otherwise the
// system clock in the local time zone.
CivilTime LocalNow();

// LocalNow returns this time from now on, until UseSystemClock.
void FixLocalTime(const CivilTime& time);
void UseSystemClock();

}  // namespace tallix::platform
