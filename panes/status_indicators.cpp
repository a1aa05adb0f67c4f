// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/status_indicators.h"

#include <algorithm>

#include "core/code_rewrite.h"
#include "core/records.h"
#include "panes/coverage_mask.h"
#include "panes/label_face.h"

namespace tallix {
namespace {

// Maps indicator codes to cells in fixed-width groups and draws those cells as masks. The arrays
// list each group's codes from left to right, and a second table, keyed by code, holds the text
// drawn and the text spoken. Rendering a whole group walks its codes; rendering one cell first
// searches for the group that holds the code, to learn the cell width. Both draw through the same
// helper, so a cell gets the same text, inset and face either way.
constexpr int kInputMethod[] = {5200, 5201};
constexpr int kMacro[] = {1618, 1619, 1620, 1621};
constexpr int kMemory[] = {3100};
// Position is the cell number, whatever the numeric order of the codes: 3500 follows 5300 and is
// cell 7.
constexpr int kPending[] = {3200, 3300, 3400, 4500, 4600, 4700, 5300, 3500};
constexpr int kShift[] = {1632, 1633, 1634, 1635};
constexpr int kParens[] = {1622, 1623, 1624, 1625, 1626, 1627, 1628, 1629, 1630, 1631};
constexpr int kSpace[] = {3600};
constexpr int kAngle[] = {2800, 2900};
constexpr int kBegin[] = {3000};
constexpr int kBase[] = {2500, 2600, 2700};

struct IndicatorLook {
    int code;
    const char* text;    // UTF-8, what the cell shows
    const char* spoken;  // what assistive technology reads for it
};

// Searched by code, so rows may stand in any order. A code listed in a group but absent here would
// get an empty text and an empty spoken name.
constexpr IndicatorLook kLooks[] = {
    {5200, "PRC", "Precedence"},
    {5201, "RPN", "RPN"},
    {1618, "\u25CF", "Recording macro"},
    {1619, "\u25CF\u275A\u275A", "Macro recording paused"},
    {1620, "\u25B6", "Playing macro"},
    {1621, "\u25B6\u275A\u275A", "Macro playback paused"},
    {3100, "MEM", "Memory"},
    {3200, "STO", "Store to register"},
    {3300, "RCL", "Recall register"},
    {3400, "SWP", "Exchange with register"},
    {4500, "STD", "Standard format"},
    {4600, "SCI", "Scientific format"},
    {4700, "ENG", "Engineering format"},
    {5300, "FIX", "Fixed format"},
    {3500, "HYP", "Hyperbolic"},
    {1632, "\u21B0", "Shift"},
    {1633, "\u21B1", "Right shift"},
    {1634, "\u21B0\u25AA", "Shift locked"},
    {1635, "\u21B1\u25AA", "Right shift locked"},
    {1622, "(", "1 open parenthesis"},
    {1623, "((", "2 open parentheses"},
    {1624, "(((", "3 open parentheses"},
    {1625, "(4", "4 open parentheses"},
    {1626, "(5", "5 open parentheses"},
    {1627, "(6", "6 open parentheses"},
    {1628, "(7", "7 open parentheses"},
    {1629, "(8", "8 open parentheses"},
    {1630, "(9", "9 open parentheses"},
    {1631, "(\u2026", "10 or more open parentheses"},
    {3600, "SPACE", "Space"},
    {2800, "RAD", "Radians"},
    {2900, "GRAD", "Grads"},
    {3000, "BEGIN", "Begin"},
    {2500, "BIN", "Binary"},
    {2600, "OCT", "Octal"},
    {2700, "HEX", "Hexadecimal"},
};

const IndicatorLook* FindLook(int code) {
    for (const IndicatorLook& look : kLooks) {
        if (look.code == code) return &look;
    }
    return nullptr;
}

}  // namespace

// Row position is the group number the functions below take. Each width divides evenly by its
// number of codes, as 152 over 8 gives 19; a width that did not would leave unused pixels at the
// right of the image.
const std::array<IndicatorGroup, kIndicatorGroups> kIndicatorGroupTable = {{
    {38, kInputMethod},
    {52, kMacro},
    {23, kMemory},
    {152, kPending},
    {68, kShift},
    {120, kParens},
    {27, kSpace},
    {50, kAngle},
    {26, kBegin},
    {57, kBase},
}};

// Searches the groups in table order: 1634 is the third code of the fifth row, so it gives group
// 4, cell 2. On false, both outputs keep the values the caller had in them.
bool FindIndicator(int code, int& group, int& cell) {
    for (size_t g = 0; g < kIndicatorGroupTable.size(); ++g) {
        const std::span<const int> codes = kIndicatorGroupTable[g].codes;
        const auto it = std::find(codes.begin(), codes.end(), code);
        if (it != codes.end()) {
            group = static_cast<int>(g);
            cell = static_cast<int>(it - codes.begin());
            return true;
        }
    }
    return false;
}

QString IndicatorText(int code) {
    const IndicatorLook* look = FindLook(code);
    return look ? QString::fromUtf8(look->text) : QString();
}

QString IndicatorSpokenName(int code) {
    const IndicatorLook* look = FindLook(code);
    return look ? QString::fromUtf8(look->spoken) : QString();
}

int IndicatorCellWidth(int group) {
    // The index is not checked, so the group must be 0 to 9.
    const IndicatorGroup& g = kIndicatorGroupTable[static_cast<size_t>(group)];
    return g.imageWidth / static_cast<int>(g.codes.size());
}

namespace {

// The text box stays one pixel inside the cell on all sides. Cell 2 of the shift group starts at
// 34 and is 17 wide, so its box runs from 35 to 50 and is 7 high.
void DrawIndicatorCell(QImage& mask, int code, qreal left, int cellWidth) {
    DrawFittedText(mask, IndicatorText(code), QRectF(left + 1, 1, cellWidth - 2, kIndicatorHeight - 2),
                   LabelFaceFor(kIndicatorHeight + 1, true));
}

}  // namespace

QImage RenderIndicatorGroup(int group, qreal scale) {
    const IndicatorGroup& g = kIndicatorGroupTable[static_cast<size_t>(group)];
    const int cellWidth = IndicatorCellWidth(group);
    QImage mask = BlankMask(QSizeF(g.imageWidth, kIndicatorHeight), scale);
    for (size_t i = 0; i < g.codes.size(); ++i) {
        DrawIndicatorCell(mask, g.codes[i], static_cast<qreal>(i) * cellWidth, cellWidth);
    }
    return mask;
}

QImage RenderIndicatorCell(int code, qreal scale) {
    int group = 0;
    int cell = 0;
    // An unknown code gives a null image, since there is no group to take a width from.
    if (!FindIndicator(code, group, cell)) return {};
    const int cellWidth = IndicatorCellWidth(group);
    QImage mask = BlankMask(QSizeF(cellWidth, kIndicatorHeight), scale);
    DrawIndicatorCell(mask, code, 0, cellWidth);
    return mask;
}

}  // namespace tallix
