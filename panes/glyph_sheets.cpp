// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/glyph_sheets.h"

#include <QPainter>
#include <bit>
#include <map>
#include <tuple>

#include "panes/coverage_mask.h"
#include "panes/key_labels.h"
#include "panes/label_face.h"
#include "panes/mask_cache.h"

namespace tallix {
namespace {

// Draws key labels as coverage masks and keeps them in two caches. GlyphMask looks first in a map
// in memory, then in LabelMaskCache, and only when both miss makes a blank mask and has DrawGlyph
// fill it. RenderSheetPicture lays the same masks out in a grid, one cell per function code.
LabelFace SheetFace(GlyphSheet sheet) {
    switch (sheet) {
    case GlyphSheet::Large: return LabelFaceFor(19, true);
    case GlyphSheet::Medium: return LabelFaceFor(14, true);
    case GlyphSheet::Small: break;
    }
    return LabelFaceFor(11, false);
}

}  // namespace

void DrawGlyph(QImage& mask, FunctionCode code, const QRectF& cell, GlyphSheet sheet) {
    const KeyLabel label = KeyLabelOf(code);
    // A code without text leaves the mask untouched, even if it has an integer mark.
    if (label.text.isEmpty()) return;
    // The integer mark takes the upper right corner; the text keeps clear of it.
    const qreal mark = label.integerMark ? std::max<qreal>(2, cell.height() / 5) : 0;
    // A cell 20 high gets a mark of 4, so the text gives up 1 on each side and 4 more at the
    // right. In a cell 8 high, 1.6 is raised to 2.
    DrawFittedText(mask, label.text, cell.adjusted(1, 1, -1 - mark, -1), SheetFace(sheet));
    if (label.integerMark) FillMaskRect(mask, QRectF(cell.right() - mark - 1, cell.top() + 1, mark, mark));
}

const QImage& GlyphMask(GlyphSheet sheet, FunctionCode code, qreal scale) {
    using Key = std::tuple<int, int, qreal>;
    // Map entries are never removed and do not move on insertion, so returned references stay
    // valid. The map has no lock, so calls must not overlap across threads.
    static std::map<Key, QImage> masks;
    const Key key{static_cast<int>(sheet), code, scale};
    auto it = masks.find(key);
    if (it == masks.end()) {
        // What the mask shows is part of its key on disk, so a changed label
        // is drawn anew.
        const KeyLabel label = KeyLabelOf(code);
        // The scale goes in as its exact bits, so close scales stay apart. The text comes last, so
        // a slash in it cannot be confused with a separator.
        const QByteArray stored = QByteArray::number(static_cast<int>(sheet)) + '/' + QByteArray::number(code) + '/' +
                                  QByteArray::number(std::bit_cast<quint64>(scale), 16) + '/' +
                                  (label.integerMark ? "i/" : "-/") + label.text.toUtf8();
        QImage mask = LabelMaskCache().Find(stored);
        if (mask.isNull()) {
            const GlyphCell cell = SheetCell(sheet);
            mask = BlankMask(QSizeF(cell.width, cell.height), scale);
            DrawGlyph(mask, code, QRectF(0, 0, cell.width, cell.height), sheet);
            LabelMaskCache().Add(stored, mask);
        }
        it = masks.emplace(key, std::move(mask)).first;
    }
    return it->second;
}

QImage RenderSheetPicture(GlyphSheet sheet, qreal scale) {
    const GlyphCell cell = SheetCell(sheet);
    const QSize size(cell.width * kSheetColumns, cell.height * kSheetRows);
    // The image is sized in device pixels; with the ratio set below, the painter works in logical
    // cells.
    QImage picture((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter p(&picture);
    for (FunctionCode c = 0; c < kFunctionCodeCount; ++c) {
        // Code 57 lands in row 5, column 7.
        const int row = c / kSheetColumns;
        const int column = c % kSheetColumns;
        const QPointF at(column * cell.width, row * cell.height);
        p.drawImage(at, GlyphMask(sheet, c, scale));
    }
    return picture;
}

}  // namespace tallix
