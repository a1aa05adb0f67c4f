/*
 * Maps indicator codes to cells of the status strip and draws those cells as coverage masks. A
 * code's position in its group's array is its cell number, so the arrays fix both what
 * FindIndicator reports and where RenderIndicatorGroup draws. Text comes from a separate table
 * searched by code. Whole groups and single cells go through the same drawing helper, so a cell
 * looks the same either way.
 */
#include "panes/status_indicators.h"

#include <algorithm>

#include "engine/code_rewrite.h"
#include "engine/records.h"
#include "panes/coverage_mask.h"
#include "panes/label_face.h"

namespace tallix {
namespace {

constexpr int kInputMethod[] = {5200, 5201};
constexpr int kMacro[] = {1618, 1619, 1620, 1621};
constexpr int kMemory[] = {3100};
// Cells follow this order, not the numeric one: 3500 comes last, in cell 7. Moving a code moves
// its cell.
constexpr int kPending[] = {3200, 3300, 3400, 4500, 4600, 4700, 5300, 3500};
constexpr int kShift[] = {1632, 1633, 1634, 1635};
constexpr int kParens[] = {1622, 1623, 1624, 1625, 1626, 1627, 1628, 1629, 1630, 1631};
constexpr int kSpace[] = {3600};
constexpr int kAngle[] = {2800, 2900};
constexpr int kBegin[] = {3000};
constexpr int kBase[] = {2500, 2600, 2700};

struct IndicatorLook {
    int code;
    const char* text;  // UTF-8
};

// A code added to a group array needs an entry here as well; without one IndicatorText returns an
// empty string.
constexpr IndicatorLook kLooks[] = {
    {5200, "PRC"}, {5201, "RPN"}, {1618, "\u25CF"}, {1619, "\u25CF\u275A\u275A"}, {1620, "\u25B6"},
    {1621, "\u25B6\u275A\u275A"}, {3100, "MEM"}, {3200, "STO"}, {3300, "RCL"}, {3400, "SWP"},
    {4500, "STD"}, {4600, "SCI"}, {4700, "ENG"}, {5300, "FIX"}, {3500, "HYP"},
    {1632, "\u21B0"}, {1633, "\u21B1"}, {1634, "\u21B0\u25AA"}, {1635, "\u21B1\u25AA"},
    {1622, "("}, {1623, "(("}, {1624, "((("}, {1625, "(4"}, {1626, "(5"}, {1627, "(6"},
    {1628, "(7"}, {1629, "(8"}, {1630, "(9"}, {1631, "(\u2026"}, {3600, "SPACE"},
    {2800, "RAD"}, {2900, "GRAD"}, {3000, "BEGIN"}, {2500, "BIN"}, {2600, "OCT"}, {2700, "HEX"},
};

}  // namespace

// Each width is a whole multiple of its number of codes, such as 152 / 8 = 19 and 120 / 10 = 12.
// Keep it so, because IndicatorCellWidth divides in integers and a remainder would leave an unused
// strip at the right. The spans only point at the arrays above.
const std::array<IndicatorGroup, kIndicatorGroups> kIndicatorGroupTable = {{
    {38, kInputMethod}, {52, kMacro}, {23, kMemory}, {152, kPending}, {68, kShift},
    {120, kParens}, {27, kSpace}, {50, kAngle}, {26, kBegin}, {57, kBase},
}};

// Code 4700 gives group 3, cell 5. For an unknown code both outputs keep the values they had.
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
    for (const IndicatorLook& look : kLooks) {
        if (look.code == code) return QString::fromUtf8(look.text);
    }
    return {};
}

int IndicatorCellWidth(int group) {
    // The index is not checked: group must be from 0 to kIndicatorGroups - 1.
    const IndicatorGroup& g = kIndicatorGroupTable[static_cast<size_t>(group)];
    return g.imageWidth / static_cast<int>(g.codes.size());
}

namespace {

void DrawIndicatorCell(QImage& mask, int code, qreal left, int cellWidth) {
    // The text box is inset by one pixel on each side, so a cell 19 wide leaves 17 by 7 for the
    // text and neighbours stay apart.
    DrawFittedText(mask, IndicatorText(code), QRectF(left + 1, 1, cellWidth - 2, kIndicatorHeight - 2),
                   LabelFaceFor(kIndicatorHeight + 1, true));
}

}  // namespace

QImage RenderIndicatorGroup(int group, qreal scale) {
    const IndicatorGroup& g = kIndicatorGroupTable[static_cast<size_t>(group)];
    const int cellWidth = IndicatorCellWidth(group);
    QImage mask = BlankMask(QSizeF(g.imageWidth, kIndicatorHeight), scale);
    for (size_t i = 0; i < g.codes.size(); ++i) {
        // Offsets are in unscaled strip pixels, as the scale was given to BlankMask: cell 4 of a
        // group with 19-pixel cells starts at 76.
        DrawIndicatorCell(mask, g.codes[i], static_cast<qreal>(i) * cellWidth, cellWidth);
    }
    return mask;
}

QImage RenderIndicatorCell(int code, qreal scale) {
    int group = 0;
    int cell = 0;
    if (!FindIndicator(code, group, cell)) return {};
    const int cellWidth = IndicatorCellWidth(group);
    QImage mask = BlankMask(QSizeF(cellWidth, kIndicatorHeight), scale);
    DrawIndicatorCell(mask, code, 0, cellWidth);
    return mask;
}

}  // namespace tallix
