// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status strip's indicators: ten groups, each an image of equal cells
// 9 pixels high, and the codes the calculator state asks to be shown.

#include <QImage>
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace tallix {

inline constexpr int kIndicatorHeight = 9;
inline constexpr int kIndicatorGroups = 10;

struct IndicatorGroup {
    int imageWidth;
    std::span<const int> codes;  // the cells, left to right
};

extern const std::array<IndicatorGroup, kIndicatorGroups> kIndicatorGroupTable;

// The group and cell that show an indicator code; false for an unknown code.
bool FindIndicator(int code, int& group, int& cell);
// What a cell shows, as text in the bundled typeface.
QString IndicatorText(int code);
// What a screen reader says for it ("Shift", "Store to register").
QString IndicatorSpokenName(int code);
// A group's image as a coverage mask at the scale, and one cell of it.
QImage RenderIndicatorGroup(int group, qreal scale);
QImage RenderIndicatorCell(int code, qreal scale);
// The width of every cell of a group.
int IndicatorCellWidth(int group);

}  // namespace tallix
