#include "panes/glyph_sheets.h"

#include <QHash>
#include <map>
#include <tuple>

#include "panes/coverage_mask.h"
#include "panes/key_labels.h"
#include "panes/pane_fonts.h"

namespace tallix {
namespace {

QFont SheetFont(GlyphSheet sheet) {
    switch (sheet) {
    case GlyphSheet::Large: return PaneFont(19, true, true);
    case GlyphSheet::Medium: return PaneFont(14, true, true);
    case GlyphSheet::Small: break;
    }
    return PaneFont(11, false, true);
}

}  // namespace

void DrawGlyph(QPainter& p, FunctionCode code, const QRectF& cell, GlyphSheet sheet) {
    const KeyLabel label = KeyLabelOf(code);
    if (label.text.isEmpty()) return;
    static QHash<int, QFont> fonts;
    const int key = static_cast<int>(sheet);
    if (!fonts.contains(key)) fonts.insert(key, SheetFont(sheet));
    // The integer mark takes the upper right corner; the text keeps clear of it.
    const qreal mark = label.integerMark ? std::max<qreal>(2, cell.height() / 5) : 0;
    const QRectF box = cell.adjusted(1, 1, -1 - mark, -1);
    DrawFittedText(p, label.text, box, fonts.value(key));
    if (label.integerMark) p.fillRect(QRectF(cell.right() - mark - 1, cell.top() + 1, mark, mark), p.brush());
}

const QImage& GlyphMask(GlyphSheet sheet, FunctionCode code, qreal scale) {
    using Key = std::tuple<int, int, qreal>;
    static std::map<Key, QImage> masks;
    const Key key{static_cast<int>(sheet), code, scale};
    auto it = masks.find(key);
    if (it == masks.end()) {
        const GlyphCell cell = SheetCell(sheet);
        it = masks.emplace(key, RenderMask(QSizeF(cell.width, cell.height), scale, [&](QPainter& p) {
                               DrawGlyph(p, code, QRectF(0, 0, cell.width, cell.height), sheet);
                           })).first;
    }
    return it->second;
}

QImage RenderSheetPicture(GlyphSheet sheet, qreal scale) {
    const GlyphCell cell = SheetCell(sheet);
    const QSize size(cell.width * kSheetColumns, cell.height * kSheetRows);
    QImage picture((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter p(&picture);
    for (FunctionCode c = 0; c < kFunctionCodeCount; ++c) {
        const QPointF at((c % kSheetColumns) * cell.width, (c / kSheetColumns) * cell.height);
        p.drawImage(at, GlyphMask(sheet, c, scale));
    }
    return picture;
}

}  // namespace tallix
