// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit names the value labels give in the plural ("feet", "days"), in
// the singular, for a tape line that reads "1 foot" and "1 day".

#include <string_view>

namespace tallix {

// The singular of a unit's label; any other label as it is.
std::string_view SingularUnit(std::string_view label);

}  // namespace tallix
