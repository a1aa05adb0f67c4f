// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a scroll view's position follows its scroll bar, in plain integers so a
// table can check every case. Positions are the pane's distance scrolled, in
// logical pixels; the largest position is max - page, one pixel short of the
// usual maximum, so the last page always ends with a whole line.

namespace tallix {

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Top, Bottom, ThumbPosition, EndScroll };

struct ScrollRange {
    int min = 0;
    int max = 0;   // content height - 1
    int page = 0;  // a whole number of lines
    int step = 8;  // pixels per line
};

// A page is as many whole lines as the view shows.
int WholeLinePage(int viewHeight, int lineStep);
// The range of a view of viewHeight showing content of contentHeight.
ScrollRange RangeFor(int contentHeight, int viewHeight, int lineStep);
// The largest position the view scrolls to.
int LastPosition(const ScrollRange& range);
// The position after one scroll-bar notification; thumb is the thumb's position.
int ScrolledPosition(const ScrollRange& range, int pos, ScrollAction action, int thumb = 0);
// The nearest position that shows the rows from top to bottom (exclusive),
// for a view viewHeight high.
int PositionShowing(const ScrollRange& range, int pos, int top, int bottom, int viewHeight);

}  // namespace tallix
