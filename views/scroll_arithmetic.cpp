// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/scroll_arithmetic.h"

#include <algorithm>

namespace tallix {

// Computes scroll positions from plain numbers: content and view heights make a range, and each
// scroll action or request to show rows ends clamped to it. With content 100, view 45 and step 10,
// the page is 40 and the last position 99 - 40 = 59.
int WholeLinePage(int viewHeight, int lineStep) {
    if (lineStep <= 0) return std::max(viewHeight, 0);
    return std::max(viewHeight, 0) / lineStep * lineStep;
}

ScrollRange RangeFor(int contentHeight, int viewHeight, int lineStep) {
    return {0, contentHeight - 1, WholeLinePage(viewHeight, lineStep), lineStep};
}

// Content shorter than a page does not scroll at all.
int LastPosition(const ScrollRange& range) { return std::max(range.min, range.max - range.page); }

int ScrolledPosition(const ScrollRange& range, int pos, ScrollAction action, int thumb) {
    const int last = LastPosition(range);
    switch (action) {
    case ScrollAction::LineUp:
        if (pos > range.min) pos = std::max(pos - range.step, range.min);
        break;
    case ScrollAction::LineDown:
        if (pos < range.max) {
            pos += range.step;
            // In that range, 55 plus a step of 10 is 65, cut to 59.
            if (pos >= last) pos = last;
        }
        break;
    case ScrollAction::PageUp:
        if (pos > range.min) pos = std::max(pos - range.page, range.min);
        break;
    case ScrollAction::PageDown:
        if (pos < range.max) pos = std::min(pos + range.page, last);
        break;
    case ScrollAction::ThumbTrack: pos = thumb; break;
    case ScrollAction::Top: pos = range.min; break;
    case ScrollAction::Bottom: pos = last; break;
    case ScrollAction::ThumbPosition:
    case ScrollAction::EndScroll: break;
    }
    // The thumb position comes from the caller and may lie outside the range.
    return std::clamp(pos, range.min, last);
}

int PositionShowing(const ScrollRange& range, int pos, int top, int bottom, int viewHeight) {
    if (top < pos) pos = top;
    // Tested second, so for rows taller than the view the bottom edge wins.
    if (bottom > pos + viewHeight) pos = bottom - viewHeight;
    return std::clamp(pos, range.min, LastPosition(range));
}

}  // namespace tallix
