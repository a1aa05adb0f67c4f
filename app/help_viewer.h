#pragma once
// The user guide, opened in the desktop's browser at one of its anchors.

#include <string_view>

namespace tallix {

// anchor: one of help_anchor:: (frontend/help_anchors.h), which the guide's
// tests check against the guide.
void OpenHelpAt(std::string_view anchor);

}  // namespace tallix
