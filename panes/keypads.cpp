// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/keypads.h"

#include <QPainter>

#include "core/code_rewrite.h"
#include "core/records.h"
#include "panes/keypad_accessible.h"

namespace tallix {
namespace {

// Both views' keypads draw the calculator's body when the theme asks for it.
constexpr bool kFramed = true;

// Visits rows and columns from 1, both ends included. Cells covered by a merged key are visited
// too, so the callback has to skip them.
void DrawCells(const CKeyboardWnd& pad, int firstRow, int lastRow, const std::function<void(Cell)>& drawCell) {
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = 1; c <= pad.Columns(); ++c) drawCell({r, c});
    }
}

}  // namespace

// ---- Advanced ---------------------------------------------------------------

CAdvancedKeypad::CAdvancedKeypad(QWidget* owner) : CKeyboardWnd(owner, kAdvancedRows, kAdvancedColumns, kFramed) {
    dialogBackground_ = false;
    setAccessibleName(QStringLiteral("Advanced keypad"));
    // Called here because the base constructor cannot reach this class's overrides.
    RescanShiftLevels();
    ApplyTheme(CurrentTheme());
}

QSize CAdvancedKeypad::MinimumLogicalSizeInTheme() {
    return MinimumLogicalSizeOfGrid(kAdvancedRows, kAdvancedColumns, kFramed);
}

void CAdvancedKeypad::SetPage(int page) {
    // Mapped before the comparison, so a request that ends up at the page already shown costs
    // nothing.
    page = ShownPage(page);
    if (page == page_) return;
    page_ = page;
    // The user page may hold shift keys of its own.
    const int levels = shiftLevels_;
    RescanShiftLevels();
    // The label band depends on the number of shift levels, so a new layout is needed just when
    // that number changes.
    if (levels != shiftLevels_) Layout();
    update();
}

FunctionCode CAdvancedKeypad::RawCodeAt(int row, int column, int shiftLevel) const {
    return AdvancedRawCode(page_, RpnVariant(), row, column, shiftLevel);
}

void CAdvancedKeypad::RescanShiftLevels() { shiftLevels_ = AdvancedShiftLevels(page_, RpnVariant()); }

// The caches are keyed by states such as page, shift level and RPN variant. A change in anything
// the keys leave out, such as the size of the keypad, needs this call or old images stay on
// screen.
void CAdvancedKeypad::DropCaches() {
    pageAreas_.clear();
    commonAreas_.clear();
    merged_.clear();
}

const std::vector<MergedKey>& CAdvancedKeypad::Merged() const {
    const int s = DrawingShiftLevel();
    // Shift levels 0 to 2 fit between the variants: RPN at level 1 gives 4. The returned reference
    // points into the hash, so do not hold it across an insert or DropCaches.
    const int key = (RpnVariant() ? 3 : 0) + s;
    auto it = merged_.find(key);
    if (it == merged_.end()) it = merged_.insert(key, FindMergedKeys(CommonRows(RpnVariant(), s > 0)));
    return *it;
}

const MergedKey* CAdvancedKeypad::MergedAt(Cell cell) const {
    for (const MergedKey& k : Merged()) {
        // Matches any cell the merged key covers, not just its first one.
        if (cell.row >= k.row && cell.row < k.row + k.rows && cell.column >= k.column &&
            cell.column < k.column + k.columns) {
            return &k;
        }
    }
    return nullptr;
}

QRect CAdvancedKeypad::MergedRect(const MergedKey& key) const {
    const KeypadGrid& g = Grid();
    // The gaps inside a merged key belong to it: two columns of 31 with a gap of 2 make it 64
    // wide.
    return QRect(g.CellLeft(key.column), g.CellTop(key.row), key.columns * g.cellWidth + (key.columns - 1) * g.gapX,
                 key.rows * g.cellHeight + (key.rows - 1) * g.gapY);
}

QRect CAdvancedKeypad::KeyRect(Cell cell) const {
    // Any covered cell yields the whole merged rectangle, so callers need not find the first cell
    // themselves.
    if (const MergedKey* k = MergedAt(cell)) return MergedRect(*k);
    return CKeyboardWnd::KeyRect(cell);
}

std::vector<Cell> CAdvancedKeypad::KeyCells() const {
    std::vector<Cell> cells = CKeyboardWnd::KeyCells();
    // A merged key stays in the list once, under its top left cell. Accessible child indexes count
    // on this, as does HitTest, which answers with the same cell.
    std::erase_if(cells, [&](Cell c) {
        const MergedKey* k = MergedAt(c);
        return k && (k->row != c.row || k->column != c.column);
    });
    return cells;
}

Cell CAdvancedKeypad::HitTest(int x, int y) const {
    const bool above = LabelsAboveKeys();
    // Merged keys are tried first, because the plain grid would answer with a covered cell or the
    // one before an inner gap. With labels above the keys, the strip at the top of the merged key
    // is left out.
    for (const MergedKey& k : Merged()) {
        const QRect r = MergedRect(k);
        if (r.contains(x, y) && !(above && y < r.top() + LabelBand())) return {k.row, k.column};
    }
    return CKeyboardWnd::HitTest(x, y);
}

int CAdvancedKeypad::PageAreaBottom() const { return Grid().CellTop(kPageRows) + Grid().cellHeight; }

void CAdvancedKeypad::PaintAreas(QPainter& p) {
    const int s = DrawingShiftLevel();
    const QSize size = LogicalSize();
    // Clamped so that neither the page image nor the common one gets a negative height when the
    // window is very low.
    const int split = std::clamp(PageAreaBottom(), 0, size.height());

    // Page 2 at shift level 1 gives 7. Keeping an image per page and level lets SetPage return to
    // an earlier page without drawing its keys again.
    const int pageKey = page_ * 3 + s;
    auto page = pageAreas_.find(pageKey);
    if (page == pageAreas_.end()) {
        page = pageAreas_.insert(pageKey, BuildArea(QRect(0, 0, size.width(), split), false, [&](QPainter& q) {
                                     DrawCells(*this, 1, kPageRows, [&](Cell c) { DrawKey(q, KeyRect(c), c, false); });
                                 }));
    }
    // The common rows translate differently while integer mode is on.
    const int commonKey = ((RpnVariant() ? 2 : 0) + (IsIntegerMode() ? 1 : 0)) * 3 + s;
    // RPN with integer mode at shift level 1 gives (2 + 1) * 3 + 1 = 10. The page is not part of
    // this key, so turning pages reuses the common rows.
    auto common = commonAreas_.find(commonKey);
    if (common == commonAreas_.end()) {
        const QRect area(0, split, size.width(), size.height() - split);
        common = commonAreas_.insert(commonKey, BuildArea(area, true, [&](QPainter& q) {
                                         DrawCells(*this, kPageRows + 1, kAdvancedRows, [&](Cell c) {
                                             const MergedKey* k = MergedAt(c);
                                             if (k && (k->row != c.row || k->column != c.column))
                                                 return;  // drawn once, at its first cell
                                             DrawKey(q, KeyRect(c), c, false);
                                         });
                                     }));
    }
    p.drawImage(QPoint(0, 0), *page);
    p.drawImage(QPoint(0, split), *common);
}

// ---- Basic ------------------------------------------------------------------

CBasicKeypad::CBasicKeypad(QWidget* owner) : CKeyboardWnd(owner, kBasicRows, kBasicColumns, kFramed) {
    dialogBackground_ = false;
    setAccessibleName(QStringLiteral("Basic keypad"));
    RescanShiftLevels();
    ApplyTheme(CurrentTheme());
}

QSize CBasicKeypad::MinimumLogicalSizeInTheme() { return MinimumLogicalSizeOfGrid(kBasicRows, kBasicColumns, kFramed); }

// The shift level is ignored: a key has the same raw code at every level.
FunctionCode CBasicKeypad::RawCodeAt(int row, int column, int) const { return BasicRawCode(RpnVariant(), row, column); }

void CBasicKeypad::RescanShiftLevels() { shiftLevels_ = BasicShiftLevels(RpnVariant()); }

void CBasicKeypad::PaintAreas(QPainter& p) {
    // One image per variant; the shift level is left out because RawCodeAt does not use it.
    const int key = RpnVariant() ? 1 : 0;
    auto area = areas_.find(key);
    if (area == areas_.end()) {
        area = areas_.insert(key, BuildArea(QRect(QPoint(0, 0), LogicalSize()), true, [&](QPainter& q) {
                                 DrawCells(*this, 1, Rows(), [&](Cell c) { DrawKey(q, KeyRect(c), c, false); });
                             }));
    }
    p.drawImage(QPoint(0, 0), *area);
}

// ---- Palettes ---------------------------------------------------------------

CKeyPalette::CKeyPalette(QWidget* owner, std::vector<FunctionCode> codes, bool horizontal)
    : CKeyboardWnd(owner, horizontal ? 1 : static_cast<int>(codes.size()),
                   horizontal ? static_cast<int>(codes.size()) : 1, false),
      horizontal_(horizontal),
      plain_(codes),
      shifted_(std::move(codes)) {
    // The base reads the size of codes and plain_ copies it before shifted_ moves it away. This
    // rests on the members' order of declaration, plain_ before shifted_. hasShifted_ stays false,
    // so the strip gets no shift level.
    setAccessibleName(QStringLiteral("Keys"));
    RescanShiftLevels();
    ApplyTheme(CurrentTheme());
}

CKeyPalette::CKeyPalette(QWidget* owner, std::vector<FunctionCode> plain, std::vector<FunctionCode> shifted)
    : CKeyboardWnd(owner, kPageRows, kAdvancedColumns, false),
      plain_(std::move(plain)),
      shifted_(std::move(shifted)),
      hasShifted_(!shifted_.empty()) {
    dialogBackground_ = false;
    // Brings both tables to exactly kPageKeys entries, filling up with kNoFunction. An empty
    // shifted table stays empty, which is how this palette comes to have no shift level.
    plain_.resize(kPageKeys, kNoFunction);
    if (hasShifted_) shifted_.resize(kPageKeys, kNoFunction);
    setAccessibleName(QStringLiteral("Keys"));
    RescanShiftLevels();
    ApplyTheme(CurrentTheme());
}

void CKeyPalette::SetTables(std::span<const FunctionCode> plain, std::span<const FunctionCode> shifted) {
    std::vector<FunctionCode> before;
    // The codes are noted before the tables are overwritten, at the shift level on show, to find
    // out afterwards which keys changed.
    for (const Cell cell : KeyCells()) before.push_back(CodeAt(cell.row, cell.column, shiftShown_));
    // The spans must not view this palette's own tables, since assign overwrites them while
    // reading.
    plain_.assign(plain.begin(), plain.end());
    shifted_.assign(shifted.begin(), shifted.end());
    plain_.resize(kPageKeys, kNoFunction);
    // Whether there is a shift level was settled in the constructor; for a palette without one, a
    // shifted table passed here is stored but not read.
    if (hasShifted_) shifted_.resize(kPageKeys, kNoFunction);
    // The images are cached by shift level alone and would still show the old tables.
    DropCaches();
    update();
    // A screen reader on a key hears its new function.
    size_t i = 0;
    // Pairs each cell with its earlier code by position, which holds because new tables do not
    // change the grid and so leave the order of the cells alone.
    for (const Cell cell : KeyCells()) {
        if (CodeAt(cell.row, cell.column, shiftShown_) != before[i++]) AnnounceKeyChange(*this, cell);
    }
}

void CKeyPalette::SetMarksLastKey(bool on) {
    if (on == marksLastKey_) return;
    marksLastKey_ = on;
    // The connection stays when marking is turned off; UniqueConnection keeps turning it on again
    // from adding a second one.
    if (on) connect(this, &CKeyboardWnd::KeyPressed, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    update();
}

FunctionCode CKeyPalette::RawCodeAt(int row, int column, int shiftLevel) const {
    if (row < 1 || row > Rows() || column < 1 || column > Columns()) return kNoFunction;
    // The tables run row by row: with 6 columns, row 2, column 3 is entry 8.
    const int cell = (row - 1) * Columns() + (column - 1);
    const auto i = static_cast<size_t>(cell);
    if (i >= plain_.size()) return kNoFunction;
    // The level is capped at what the palette has, so without a shift level the plain table
    // answers. An empty shifted entry falls back to the plain function too.
    if (std::min(shiftLevel, shiftLevels_) > 0 && i < shifted_.size() && shifted_[i] != kNoFunction) {
        return shifted_[i];
    }
    return plain_[i];
}

void CKeyPalette::RescanShiftLevels() { shiftLevels_ = hasShifted_ ? 1 : 0; }

void CKeyPalette::PaintAreas(QPainter& p) {
    const int key = DrawingShiftLevel();
    auto area = areas_.find(key);
    if (area == areas_.end()) {
        area = areas_.insert(key, BuildArea(QRect(QPoint(0, 0), LogicalSize()), false, [&](QPainter& q) {
                                 DrawCells(*this, 1, Rows(), [&](Cell c) { DrawKey(q, KeyRect(c), c, false); });
                             }));
    }
    p.drawImage(QPoint(0, 0), *area);
    // The frame is painted over the cached image and not into it, so moving the mark needs a
    // repaint but no rebuilding. Row 0 means no key has been released yet.
    if (marksLastKey_ && lastReleased_.row != 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        // Half of the 2 wide pen falls on either side of the line; moving it in by 1 keeps the
        // frame within the key.
        p.drawRect(QRectF(KeyRect(lastReleased_)).adjusted(1, 1, -1, -1));
    }
}

}  // namespace tallix
