#include "cli/keypad_planes.h"

#include "engine/records.h"

namespace tallix::cli {

// The compiled layouts give the Advanced keypad one shift plane (its shift
// key) and the Basic keypad none.
int VisibleKeypadShiftPlanes() { return ViewMode() == 0 ? 1 : 0; }

}  // namespace tallix::cli
