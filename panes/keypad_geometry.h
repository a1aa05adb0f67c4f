// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keypad's integer arithmetic on logical pixels: the grid, the label band,
// the glyph sheet a key's label uses, and which cell a point falls in.

#include "panes/theme.h"

namespace tallix {

enum class GlyphSheet { Small, Medium, Large };
struct GlyphCell {
    int width;
    int height;
};
GlyphCell SheetCell(GlyphSheet sheet);
// The sheet that fills a label band of the height (22 large, 15 medium, else small).
GlyphSheet SheetForBand(int bandHeight);

struct KeypadGrid {
    int rows = 0;
    int columns = 0;
    int insetX = 0;
    int insetY = 0;
    int gapX = 0;
    int gapY = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int originX = 0;
    int originY = 0;

    int CellLeft(int column) const { return originX + (column - 1) * (cellWidth + gapX); }
    int CellTop(int row) const { return originY + (row - 1) * (cellHeight + gapY); }
};

// The grid for a client size; the inset applies to a framed keypad with the
// "Calculator" border, at the sides and the bottom only.
KeypadGrid LayoutGrid(int clientWidth, int clientHeight, int rows, int columns, bool calculatorBody,
                      const FrameMetrics& m);

// The band for the shifted labels at the top of a key: 0, 11, 15 or 22.
int LabelBandHeight(const KeypadGrid& grid, int show, int size, int shiftLevels, const FrameMetrics& m);

// The sheet of a key's main label, from the key's size and its band.
GlyphSheet MainLabelSheet(int keyWidth, int keyHeight, int band, const FrameMetrics& m);

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// The cell under a point, rows and columns from 1; (0, 0) for none. With the
// labels above the keys, the band strip of every row is no hit.
Cell HitTestGrid(const KeypadGrid& grid, int clientWidth, int clientHeight, int x, int y, bool showAbove,
                 int bandHeight);

}  // namespace tallix
