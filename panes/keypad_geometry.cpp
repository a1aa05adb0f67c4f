// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/keypad_geometry.h"

#include <algorithm>

namespace tallix {

// Divides a keypad's client area into equal cells, chooses the label band and glyph sheets that
// fit them, and maps points back to cells. The functions keep no state: the grid from LayoutGrid
// feeds LabelBandHeight and HitTestGrid, and the band height feeds the sheet choice and the hit
// test. The sheet sizes returned here recur as plain numbers in the fitting tests below, so the
// two must change together.
GlyphCell SheetCell(GlyphSheet sheet) {
    switch (sheet) {
    case GlyphSheet::Large: return {40, 22};
    case GlyphSheet::Medium: return {32, 15};
    case GlyphSheet::Small: break;
    }
    return {21, 11};
}

GlyphSheet SheetForBand(int bandHeight) {
    if (bandHeight == 22) return GlyphSheet::Large;
    if (bandHeight == 15) return GlyphSheet::Medium;
    return GlyphSheet::Small;
}

KeypadGrid LayoutGrid(int clientWidth, int clientHeight, int rows, int columns, bool calculatorBody,
                      const FrameMetrics& m) {
    KeypadGrid g;
    g.rows = rows;
    g.columns = columns;
    if (calculatorBody) {
        g.insetX = m.keypadSideInset + m.bodyBevelRings + m.bodyEdgeRings + m.displaySideInset;
        g.insetY = m.keypadBottomInset + m.bodyBevelRings + m.bodyEdgeRings + m.displayTopInset;
    }
    g.gapX = m.keyGapX;
    g.gapY = m.keyGapY;
    const int spanX = clientWidth - 2 * g.insetX - (columns - 1) * g.gapX;
    const int spanY = clientHeight - g.insetY - (rows - 1) * g.gapY;
    // A window smaller than its insets and gaps gives cells of size 0, not negative ones. Rows and
    // columns must not be 0.
    g.cellWidth = std::max(0, spanX / columns);
    g.cellHeight = std::max(0, spanY / rows);
    // Pixels left by the division are split between both ends: 190 over 6 columns gives cells of
    // 31, and the 4 left over move the origin by 2.
    g.originX = g.insetX + (spanX - columns * g.cellWidth) / 2;
    g.originY = (spanY - rows * g.cellHeight) / 2;
    return g;
}

int LabelBandHeight(const KeypadGrid& grid, int show, int size, int shiftLevels, const FrameMetrics& m) {
    if (show == option::kShowNone || shiftLevels == 0) return 0;
    const int frame = m.KeyFrame();
    const int innerWidth = grid.cellWidth - 2 * frame;
    const int innerHeight = grid.cellHeight - 2 * frame;
    // A key too small for the large sheet lowers the requested size, which opens the tighter
    // fallbacks further down.
    if (innerWidth < 40 || innerHeight < 22) {
        if (innerWidth >= 32 && innerHeight >= 15) {
            if (size == option::kSizeLarge) size = option::kSizeMedium;
        } else {
            size = option::kSizeSmall;
        }
    }
    const int n = shiftLevels;
    const int width = innerWidth - (n == 2 ? 1 : 0);
    const int height = grid.cellHeight - 2 * m.KeyRings() - 3;
    // Each height limit equals the band plus a main label's sheet: 44 is 22 + 22, 37 is 15 + 22,
    // 33 is 11 + 22. The fallbacks accept a smaller main label, as in 26 = 11 + 15.
    if (40 * n <= width && height >= 44) return 22;
    if (32 * n <= width && height >= 37) return 15;
    if (21 * n <= width && height >= 33) return 11;
    if (size == option::kSizeSmall || size == option::kSizeMedium) {
        if (32 * n <= width && height >= 30) return 15;
        if (21 * n <= width && height >= 26) return 11;
    }
    if (size == option::kSizeSmall && 21 * n <= width && height >= 22) return 11;
    return 0;
}

GlyphSheet MainLabelSheet(int keyWidth, int keyHeight, int band, const FrameMetrics& m) {
    const int frame = m.KeyFrame();
    const int width = keyWidth - 2 * frame;
    const int height = keyHeight - band - 2 * frame - (band > 0 ? 1 : 0);
    if (width >= 40 && height >= 22) return GlyphSheet::Large;
    if (width >= 32 && height >= 15) return GlyphSheet::Medium;
    return GlyphSheet::Small;
}

Cell HitTestGrid(const KeypadGrid& grid, int clientWidth, int clientHeight, int x, int y, bool showAbove,
                 int bandHeight) {
    if (x < grid.insetX || x >= clientWidth - grid.insetX || y < 0 || y >= clientHeight - grid.insetY) return {};
    const int pitchX = grid.cellWidth + grid.gapX;
    const int pitchY = grid.cellHeight + grid.gapY;
    // Guards the divisions below.
    if (pitchX <= 0 || pitchY <= 0) return {};
    // Division truncates toward zero, so the margin before the first cell still counts as that cell.
    const int row = std::min((y - grid.originY) / pitchY + 1, grid.rows);
    // A gap counts as the cell before it, and the limit gives leftover pixels to the last cell:
    // with origin 2, pitch 10 and 6 columns, x = 63 computes 7 and becomes 6.
    const int column = std::min((x - grid.originX) / pitchX + 1, grid.columns);
    if (row < 1 || column < 1) return {};
    if (showAbove && y - grid.CellTop(row) < bandHeight) return {};
    return {row, column};
}

}  // namespace tallix
