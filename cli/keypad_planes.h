#pragma once
// The number of shift planes of the keypad the frame would show.

namespace tallix::cli {

// The shift planes of the visible keypad (Basic or Advanced, by viewMode).
int VisibleKeypadShiftPlanes();

}  // namespace tallix::cli
