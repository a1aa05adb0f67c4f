// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/keyboard_wnd.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/code_rewrite.h"
#include "core/function_names.h"
#include "panes/coverage_mask.h"
#include "panes/glyph_sheets.h"
#include "panes/keypad_accessible.h"
#include "panes/logical_size.h"
#include "panes/qt_colors.h"

namespace tallix {
namespace {

// The theme whose pressed keys sink down and to the right; all others rise.
constexpr uint16_t kSinkingTheme = 8;

// Ring edges shrink by twice their inset, so on a very small key a length can fall to zero or
// below; such an edge is skipped.
void Segment(QPainter& p, int x, int y, int w, int h, Rgb color) {
    if (w > 0 && h > 0) p.fillRect(QRect(x, y, w, h), ToQColor(color));
}

// Zero stands for an option left unset. The theme and the setters pass their values through here,
// so the option fields hold the default in place of a zero.
int OrDefault(int value, int fallback) { return value == 0 ? fallback : value; }

// ApplyTheme and MinimumLogicalSizeOfGrid share this, so a size asked for before a keypad exists
// follows the same border rule as the keypad itself. Without a frame the theme's border is not
// looked up.
int BorderInTheme(bool framed) {
    return framed ? OrDefault(ResolvedOption(ThemeOption::Border), option::kBorderNone) : option::kBorderNone;
}

// The keys that move the focus cell, as steps in rows and columns; a far
// step stops at the grid's edge.
constexpr int kFar = 1 << 16;
struct FocusStep {
    int key;
    bool control;
    int rows;
    int columns;
};
// Control is part of the match: Home goes to the start of the row, Control+Home to the first key
// of the grid. Control with an arrow has no entry, so keyPressEvent hands it to QWidget.
constexpr FocusStep kFocusSteps[] = {
    {Qt::Key_Left, false, 0, -1},       {Qt::Key_Right, false, 0, 1},    {Qt::Key_Up, false, -1, 0},
    {Qt::Key_Down, false, 1, 0},        {Qt::Key_Home, false, 0, -kFar}, {Qt::Key_End, false, 0, kFar},
    {Qt::Key_Home, true, -kFar, -kFar}, {Qt::Key_End, true, kFar, kFar},
};

const FocusStep* FindFocusStep(const QKeyEvent& event) {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    for (const FocusStep& step : kFocusSteps) {
        if (step.key == event.key() && step.control == control) return &step;
    }
    return nullptr;
}

// Space presses the focused key as it presses a button; Return and Enter
// do too, since a key is what the keypad's user means to run.
bool IsPressingKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

CKeyboardWnd::CKeyboardWnd(QWidget* owner, int rows, int columns, bool framed) : QWidget(owner), framed_(framed) {
    setWindowTitle(QStringLiteral("Keyboard"));
    // Qt does not clear the widget before paintEvent, so what PaintAreas draws has to cover every
    // pixel; a gap would keep stale content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallKeypadAccessibility();
    // Only the grid's row and column counts are known here. Layout reads them back from grid_ and
    // fills in the sizes.
    grid_.rows = rows;
    grid_.columns = columns;
}

// Takes metrics and colours from the theme, or from the global tables when it is null. Pointers
// are kept, not copies, so the theme must outlive its use here. The colour sets are computed once,
// so a later change to the colour table shows only after another call. Options set through the
// setters are overwritten, and Layout comes last because it reads the border, show and size
// fields.
void CKeyboardWnd::ApplyTheme(CTheme* theme) {
    theme_ = theme;
    metrics_ = theme ? theme->metrics : &g_frameMetrics;
    colors_ = theme ? theme->colors : &g_colorTable;
    colorSets_ = BuildKeyColorSets(*colors_, ResolvedOption(ThemeOption::Shadow));
    border_ = BorderInTheme(framed_);
    show_ = OrDefault(ResolvedOption(ThemeOption::Show), option::kShowWithin);
    color_ = OrDefault(ResolvedOption(ThemeOption::Color), option::kColorShift);
    active_ = OrDefault(ResolvedOption(ThemeOption::Active), option::kActiveShift);
    keys_ = OrDefault(ResolvedOption(ThemeOption::Keys), option::kKeysSwapped);
    size_ = OrDefault(ResolvedOption(ThemeOption::Size), option::kSizeMedium);
    Layout();
}

// Callers apply the default before calling, so setting 0 on a field already at its default changes
// nothing. Colour options go through Layout as well, since that is what drops the cached key
// images.
void CKeyboardWnd::SetOption(int& field, int value) {
    if (field == value) return;
    field = value;
    Layout();
}

void CKeyboardWnd::SetBorder(int v) {
    SetOption(border_, framed_ ? OrDefault(v, option::kBorderNone) : option::kBorderNone);
}
void CKeyboardWnd::SetShow(int v) { SetOption(show_, OrDefault(v, option::kShowWithin)); }
void CKeyboardWnd::SetColor(int v) { SetOption(color_, OrDefault(v, option::kColorShift)); }
void CKeyboardWnd::SetActive(int v) { SetOption(active_, OrDefault(v, option::kActiveShift)); }
void CKeyboardWnd::SetKeys(int v) { SetOption(keys_, OrDefault(v, option::kKeysSwapped)); }
void CKeyboardWnd::SetSize(int v) { SetOption(size_, OrDefault(v, option::kSizeMedium)); }

// The grid and band do not depend on the radix, so dropping the cached images and repainting is
// enough.
void CKeyboardWnd::SetCommaRadix(bool on) {
    if (on == commaRadix_) return;
    commaRadix_ = on;
    DropCaches();
    update();
}

// RPN wins when both flags are set: (true, true) gives Rpn, (false, true) gives Precedence. The
// new variant is stored before the shift levels are rescanned.
void CKeyboardWnd::SetInputMethod(bool rpn, bool precedence) {
    const InputMethod variant = rpn ? InputMethod::Rpn : precedence ? InputMethod::Precedence : InputMethod::Simple;
    if (variant == variant_) return;
    variant_ = variant;
    const int levels = shiftLevels_;
    RescanShiftLevels();
    // The band height depends on the number of shift levels, not on the input method itself, so it
    // is measured again only when that number changed. The grid stays as it is.
    if (levels != shiftLevels_) band_ = LabelBandHeight(grid_, show_, size_, shiftLevels_, *metrics_);
    DropCaches();
    update();
}

void CKeyboardWnd::SetShiftLevelShown(int level) {
    // On a keypad with one shift level, asking for level 2 shows level 1; with none, every request
    // ends at 0.
    level = std::clamp(level, 0, shiftLevels_);
    if (level == shiftShown_) return;
    shiftShown_ = level;
    update();
}

void CKeyboardWnd::SetZoom(qreal zoom) {
    // CellAt divides by the zoom, so zero and negative values are refused.
    if (zoom <= 0 || zoom == zoom_) return;
    zoom_ = zoom;
    Layout();
}

QSize CKeyboardWnd::LogicalSize() const { return CoveringLogicalSize(size(), zoom_); }

// Lays out a trial grid for the given size with the current options and leaves grid_ alone, so an
// owner can ask before it resizes the keypad.
int CKeyboardWnd::LabelBandAt(QSize logical) const {
    const KeypadGrid grid =
        LayoutGrid(logical.width(), logical.height(), grid_.rows, grid_.columns, CalculatorBody(), *metrics_);
    return LabelBandHeight(grid, show_, size_, shiftLevels_, *metrics_);
}

QSize CKeyboardWnd::MinimumLogicalSize() const {
    return MinimumGridSize(grid_.rows, grid_.columns, CalculatorBody(), *metrics_);
}

// Laying out a 0 by 0 area serves to get the insets and gaps, which do not come from the cell
// size. With 3 columns, an inset of 4, a label 9 wide, a frame of 2 and a gap of 1, the width is 2
// * 4 + 3 * (9 + 4) + 2 * 1 = 49. The horizontal inset counts twice, the vertical one once.
QSize CKeyboardWnd::MinimumGridSize(int rows, int columns, bool calculatorBody, const FrameMetrics& metrics) {
    const KeypadGrid g = LayoutGrid(0, 0, rows, columns, calculatorBody, metrics);
    const GlyphCell label = SheetCell(GlyphSheet::Small);
    const int frame = metrics.KeyFrame();
    return QSize(2 * g.insetX + g.columns * (label.width + 2 * frame) + (g.columns - 1) * g.gapX,
                 g.insetY + g.rows * (label.height + 2 * frame) + (g.rows - 1) * g.gapY);
}

QSize CKeyboardWnd::MinimumLogicalSizeOfGrid(int rows, int columns, bool framed) {
    const CTheme* theme = CurrentTheme();
    const FrameMetrics& metrics = theme ? *theme->metrics : g_frameMetrics;
    return MinimumGridSize(rows, columns, BorderInTheme(framed) == option::kBorderCalculator, metrics);
}

// Physical pixels per logical pixel: zoom 1.5 on a screen with ratio 2 gives 3. Glyph masks and
// cached images are made at this scale, so they need no stretching when painted.
qreal CKeyboardWnd::DeviceScale() const { return zoom_ * devicePixelRatioF(); }

// The grid comes first because the band height is computed from it. Cached images hold the old
// geometry, so they are dropped before the repaint is requested.
void CKeyboardWnd::Layout() {
    const QSize size = LogicalSize();
    grid_ = LayoutGrid(size.width(), size.height(), grid_.rows, grid_.columns, CalculatorBody(), *metrics_);
    band_ = LabelBandHeight(grid_, show_, size_, shiftLevels_, *metrics_);
    DropCaches();
    update();
}

void CKeyboardWnd::resizeEvent(QResizeEvent*) { Layout(); }

void CKeyboardWnd::Rebuild() {
    // The band height computed in Layout depends on the shift levels, so they have to be found
    // first.
    RescanShiftLevels();
    Layout();
}

// Drawing, naming and sending a key all read its code here, so an override of RawCodeAt or
// Translate changes the label, the tooltip and the code sent together.
FunctionCode CKeyboardWnd::CodeAt(int row, int column, int shiftLevel) const {
    return Translate(RawCodeAt(row, column, shiftLevel));
}

FunctionCode CKeyboardWnd::Translate(FunctionCode code) const { return TranslateKeypadCode(code); }

FunctionCode CKeyboardWnd::RawCodeAt(int, int, int) const { return kNoFunction; }

Cell CKeyboardWnd::HitTest(int x, int y) const {
    const QSize size = LogicalSize();
    return HitTestGrid(grid_, size.width(), size.height(), x, y, LabelsAboveKeys(), band_);
}

QRect CKeyboardWnd::KeyRect(Cell cell) const {
    return QRect(grid_.CellLeft(cell.column), grid_.CellTop(cell.row), grid_.cellWidth, grid_.cellHeight);
}

// Static keys with a band already show the shifted functions there, so their faces stay unshifted.
// Without a band the shift would be invisible, so the face follows it after all. This affects
// drawing only: PressKey sends the code of shiftShown_.
int CKeyboardWnd::DrawingShiftLevel() const { return (keys_ == option::kKeysStatic && band_ > 0) ? 0 : shiftShown_; }

FunctionCode CKeyboardWnd::FaceCode(Cell cell) const {
    const int s = DrawingShiftLevel();
    const bool shiftedFace = (s == 1 || s == 2) && !(keys_ == option::kKeysStatic && band_ > 0);
    return CodeAt(cell.row, cell.column, shiftedFace ? s : 0);
}

QColor CKeyboardWnd::Background() const {
    return SlotColor(*colors_, dialogBackground_ ? slot::kDialogKeyBackground : slot::kBody);
}

// The mask holds only the glyph's coverage and takes its colour when drawn, so a label and its
// shadow can come from the same mask.
void CKeyboardWnd::DrawGlyphAt(QPainter& p, GlyphSheet sheet, FunctionCode code, QPoint at, const QColor& color) const {
    DrawMask(p, at, GlyphMask(sheet, code, DeviceScale()), color);
}

// The three functions of a key: unshifted and in the two shift levels.
struct CKeyboardWnd::KeyCodes {
    FunctionCode plain;
    FunctionCode first;
    FunctionCode second;

    FunctionCode InLevel(int level) const { return level == 1 ? first : level == 2 ? second : plain; }
};

// Where a key's face is and how it is pressed.
struct CKeyboardWnd::KeyFace {
    QRect area;  // below the band when the labels are above the keys
    int band;    // the label band inside the face; 0 for none
    int offset;  // how far a press moves the labels
    bool flat;   // pressed without a bevel: drawn inverted
};

// What a key's labels show, in which colours. Once a shift puts its function
// on the main label, the band holds the unshifted one in its place.
struct CKeyboardWnd::KeyLabels {
    FunctionCode main;
    Rgb mainColor;
    FunctionCode first;
    Rgb firstColor;
    FunctionCode second;
    Rgb secondColor;
};

// The colour set follows the function of the shift level drawn, not the plain one. The face is
// painted before the labels because it fills the area they stand on.
void CKeyboardWnd::DrawKey(QPainter& p, const QRect& rect, Cell cell, bool pressed) const {
    const KeyCodes codes = CodesOf(cell);
    const KeyColorSet& set = ColorSetOf(FaceCode(cell));
    const KeyFace face = FaceOf(rect, codes, pressed);
    DrawFaceAndRings(p, face, set, pressed);
    const KeyLabels labels = LabelsOf(codes, set, face.flat);
    DrawMainLabel(p, face, labels, set);
    DrawShiftedLabels(p, rect, face, labels);
}

// Levels 1 and 2 are asked for even on a keypad with fewer shift levels, so RawCodeAt has to cope
// with them. Whether they are shown is decided later from shiftLevels_.
CKeyboardWnd::KeyCodes CKeyboardWnd::CodesOf(Cell cell) const {
    return {CodeAt(cell.row, cell.column, 0), CodeAt(cell.row, cell.column, 1), CodeAt(cell.row, cell.column, 2)};
}

const KeyColorSet& CKeyboardWnd::ColorSetOf(FunctionCode code) const {
    return colorSets_[static_cast<size_t>(CategoryOf(code))];
}

bool CKeyboardWnd::LabelsAboveKeys() const { return band_ > 0 && show_ == option::kShowAbove; }

bool CKeyboardWnd::ZoomedShift() const { return DrawingShiftLevel() > 0 && keys_ == option::kKeysZoomed; }

CKeyboardWnd::KeyFace CKeyboardWnd::FaceOf(const QRect& rect, const KeyCodes& codes, bool pressed) const {
    // The face starts one pixel below the label strip: with a key top of 20 and a band of 8 it
    // starts at 29, and the bottom edge stays. The band is 0 because no shifted label lies inside
    // the face.
    if (LabelsAboveKeys()) return {rect.adjusted(0, band_ + 1, 0, 0), 0, PressOffset(pressed), FlatPress(pressed)};
    return {rect, BandInKey(codes), PressOffset(pressed), FlatPress(pressed)};
}

// A key without shifted labels to show gives its band to the main label.
int CKeyboardWnd::BandInKey(const KeyCodes& codes) const {
    // An empty first shift still counts on a keypad that has shift levels, as long as the plain
    // function differs from it, so such a key keeps its band. The second shift counts only with a
    // function of its own and two levels.
    const bool firstShows = codes.first != codes.plain && (codes.first != kNoFunction || shiftLevels_ > 0);
    const bool secondShows = codes.second != codes.plain && codes.second != kNoFunction && shiftLevels_ == 2;
    const bool oneFunction = codes.plain == codes.first && codes.first == codes.second;
    if (ZoomedShift() || oneFunction || (DrawingShiftLevel() == 0 && !firstShows && !secondShows)) return 0;
    return band_;
}

// A pressed key with a bevel moves its labels a pixel: down and right in
// the sinking theme, up and left in all others.
int CKeyboardWnd::PressOffset(bool pressed) const {
    // Without a theme the labels move up and left, as in the themes that rise.
    if (pressed && metrics_->keyBevelRings > 0) return (theme_ && theme_->id == kSinkingTheme) ? 1 : -1;
    return 0;
}

bool CKeyboardWnd::FlatPress(bool pressed) const { return pressed && metrics_->keyBevelRings == 0; }

// Face, then outline and bevel rings with cut corners.
void CKeyboardWnd::DrawFaceAndRings(QPainter& p, const KeyFace& face, const KeyColorSet& set, bool pressed) const {
    const FrameMetrics& m = *metrics_;
    const int x = face.area.x();
    const int y = face.area.y();
    const int w = face.area.width();
    const int h = face.area.height();
    // The cut is limited to the number of rings, because the rings alone fill the strip between
    // the key's edge and the inset face.
    const int corner = std::min(m.keyCornerCut, m.KeyRings());
    // A QRect built from two points includes both of them, hence the extra -1 at the far corner.
    p.fillRect(QRect(QPoint(x + corner, y + corner), QPoint(x + w - corner - 1, y + h - corner - 1)),
               ToQColor(face.flat ? set.label : set.face));
    for (int i = 0; i < m.KeyRings(); ++i) {
        // Gives the corner its diagonal. With a cut of 2 and three rings, d is 2, 1 and 2: the
        // outermost ring starts two pixels in, the next one pixel in, and the third is a plain
        // rectangle at its own inset.
        const int d = std::max(i, corner - i);
        const bool bevel = i >= m.keyOutlineRings;
        // Pressing swaps the light and dark sides of the bevel, which makes the key look sunk; the
        // outline keeps its colour.
        Rgb lowRight = bevel ? (pressed ? set.light : set.dark) : set.outline;
        Rgb topLeft = bevel ? (pressed ? set.dark : set.light) : set.outline;
        Segment(p, x + w - 1 - i, y + d, 1, h - 2 * d, lowRight);
        Segment(p, x + d, y + h - 1 - i, w - 2 * d, 1, lowRight);
        // Drawn after the right and bottom edges, so where a ring has square corners the top and
        // left colour takes the pixels they share.
        Segment(p, x + d, y + i, w - 2 * d, 1, topLeft);
        Segment(p, x + i, y + d, 1, h - 2 * d, topLeft);
    }
}

// A shifted label's colour as the Color option has it.
Rgb CKeyboardWnd::ShiftLabelColor(FunctionCode code, Rgb shiftColor) const {
    if (color_ == option::kColorForeground) return ColorSetOf(code).label;
    // With the labels inside the key this choice is passed over, as a label in its own category's
    // face colour would vanish on a face of that category.
    if (color_ == option::kColorBackground && show_ != option::kShowWithin) return ColorSetOf(code).face;
    return shiftColor;
}

CKeyboardWnd::KeyLabels CKeyboardWnd::LabelsOf(const KeyCodes& codes, const KeyColorSet& set, bool flat) const {
    KeyLabels labels{codes.plain,  set.label,
                     codes.first,  ShiftLabelColor(codes.first, set.firstShiftLabel),
                     codes.second, ShiftLabelColor(codes.second, set.secondShiftLabel)};
    const int level = DrawingShiftLevel();
    const FunctionCode shifted = codes.InLevel(level);
    // A shift level that is empty or repeats the plain function leaves the key labelled as
    // unshifted.
    if (shifted != codes.plain && shifted != kNoFunction) ShowShiftedFunction(labels, level, set);
    // A flat pressed face is filled with the label colour, so the main label takes the face
    // colour. This comes last because ShowShiftedFunction also sets the main colour.
    if (flat) labels.mainColor = set.face;
    return labels;
}

// The key in a shift level where it has a function of its own: that
// function is the main label; Keys Swapped puts the unshifted one in its place.
void CKeyboardWnd::ShowShiftedFunction(KeyLabels& labels, int level, const KeyColorSet& set) const {
    // These references write straight into labels, so the order below matters: the main label
    // takes the shifted function before that place is overwritten with the plain one.
    FunctionCode& shifted = level == 1 ? labels.first : labels.second;
    FunctionCode& other = level == 1 ? labels.second : labels.first;
    Rgb& itsColor = level == 1 ? labels.firstColor : labels.secondColor;
    const FunctionCode plain = labels.main;
    labels.main = shifted;
    if (keys_ == option::kKeysSwapped) {
        // Keeps the plain function from appearing twice. With plain A, first B and second A at
        // level 1, the main label becomes B and the first place A; the second becomes B too, and
        // DrawShiftedLabels skips it as equal to the main label.
        if (other == plain) other = shifted;
        shifted = plain;
        // The colours trade places along with the functions, except with Active Swapped, where
        // each place keeps the colour it had.
        if (active_ != option::kActiveSwapped) {
            labels.mainColor = itsColor;
            itsColor = set.label;
        }
    } else {
        // With Color Background the shifted label may carry its category's face colour, which
        // suits a label outside the face; on the face it takes the label colour instead.
        if (color_ == option::kColorBackground) itsColor = ColorSetOf(shifted).label;
        labels.mainColor = itsColor;
    }
    // The Active option has the last word on the main label and the Color option on the shifted
    // place, which by now may hold the plain function.
    labels.mainColor = ActiveLabelColor(labels.main, level, set, labels.mainColor);
    itsColor = ShiftLabelColor(shifted, itsColor);
}

// The main label's colour in a shift level as the Active option has it.
Rgb CKeyboardWnd::ActiveLabelColor(FunctionCode code, int level, const KeyColorSet& set, Rgb shownColor) const {
    if (active_ == option::kActiveShift) return level == 1 ? set.firstShiftLabel : set.secondShiftLabel;
    if (active_ == option::kActiveForeground) return ColorSetOf(code).label;
    return shownColor;
}

// Main label, with its shadow.
void CKeyboardWnd::DrawMainLabel(QPainter& p, const KeyFace& face, const KeyLabels& labels,
                                 const KeyColorSet& set) const {
    if (labels.main == kNoFunction) return;
    const int frame = metrics_->KeyFrame();
    const int o = face.offset;
    const int band = face.band;
    const int h = face.area.height();
    const GlyphSheet sheet = MainLabelSheet(face.area.width(), h, band, *metrics_);
    const GlyphCell g = SheetCell(sheet);
    const int gx = face.area.x() + o + (face.area.width() - g.width) / 2;
    // With a band the label is centred in the space below it, inside the frame. For height 40,
    // band 10, frame 2 and a glyph 12 high, the free space is 40 - 12 - 10 - 4 - 1 = 13, so the
    // glyph starts at 10 + 6 + 2 + 1 = 19. Without a band it starts at (40 - 12) / 2 = 14.
    const int gy = face.area.y() + (band > 0 ? band + (h - g.height - band - 2 * frame - 1) / 2 + frame + o + 1
                                             : o + (h - g.height) / 2);
    if (!face.flat) {
        // The shadow is a row of copies stepping down and right, drawn first so that the label
        // covers them. A depth of 0 draws none, and an inverted key has no shadow.
        for (int k = 1; k <= set.shadowDepth; ++k) {
            DrawGlyphAt(p, sheet, labels.main, QPoint(gx + k, gy + k), ToQColor(set.shadow));
        }
    }
    DrawGlyphAt(p, sheet, labels.main, QPoint(gx, gy), ToQColor(labels.mainColor));
}

// Shifted labels in the band, or above the face; after a swap the plain
// function is the one that differs from the main label.
void CKeyboardWnd::DrawShiftedLabels(QPainter& p, const QRect& rect, const KeyFace& face,
                                     const KeyLabels& labels) const {
    // Tests the keypad's band, not the face's: with labels above the keys the face has a band of 0
    // and the labels are still wanted.
    if (band_ == 0 || ZoomedShift()) return;
    const int frame = metrics_->KeyFrame();
    const GlyphSheet sheet = SheetForBand(band_);
    const GlyphCell g = SheetCell(sheet);
    // Labels inside the key move with a press; those above it stay still.
    const int bo = face.band == 0 ? 0 : face.offset;
    const int top = LabelsAboveKeys() ? rect.y() : face.area.y() + frame + bo;
    if (labels.first != labels.main && labels.first != kNoFunction) {
        // A single shift level is centred; two share the strip from its ends. On a key at x 10, 50
        // wide, with frame 2 and a glyph 8 wide, the first starts at 12 and the second at 50.
        const int left = shiftLevels_ == 1 ? rect.x() + (rect.width() - g.width) / 2 : rect.x() + frame;
        DrawGlyphAt(p, sheet, labels.first, QPoint(left + bo, top), ToQColor(labels.firstColor));
    }
    if (labels.second != labels.main && labels.second != kNoFunction && shiftLevels_ == 2) {
        DrawGlyphAt(p, sheet, labels.second, QPoint(rect.x() + rect.width() - frame - g.width + bo, top),
                    ToQColor(labels.secondColor));
    }
}

QImage CKeyboardWnd::BuildArea(const QRect& area, bool closeBody,
                               const std::function<void(QPainter&)>& drawKeys) const {
    const qreal scale = DeviceScale();
    // The size is in physical pixels and at least 1 by 1, because a QPainter cannot draw on an
    // empty image.
    QImage image((QSizeF(area.size()) * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    // Shifts the origin so that the body and drawKeys work in the whole keypad's logical
    // coordinates, whichever part the image covers.
    p.translate(-area.topLeft());
    p.fillRect(area, Background());
    if (CalculatorBody()) {
        const FrameMetrics& m = *metrics_;
        const Rgb edge = (*colors_)[slot::kBodyEdge];
        const Rgb light = Lightened((*colors_)[slot::kBody]);
        const Rgb dark = Darkened((*colors_)[slot::kBody]);
        const int width = LogicalSize().width();
        const int bottom = LogicalSize().height();
        for (int i = 0; i < m.bodyEdgeRings + m.bodyBevelRings; ++i) {
            const bool bevel = i >= m.bodyEdgeRings;
            Segment(p, i, area.top(), 1, area.height(), bevel ? light : edge);
            Segment(p, width - 1 - i, area.top(), 1, area.height(), bevel ? dark : edge);
            if (closeBody) Segment(p, i, bottom - 1 - i, width - 2 * i, 1, bevel ? dark : edge);
        }
    }
    drawKeys(p);
    return image;
}

void CKeyboardWnd::UpdateKey(Cell cell) {
    // Row 0 means no key, so callers may pass an empty cell without checking.
    if (cell.row == 0) return;
    const QRect r = KeyRect(cell);
    // The scaled rectangle is rounded outward and widened by a pixel, so blended edges are
    // repainted too. At zoom 1.5 a key at x 11, 21 wide, spans 16.5 to 48; the update covers 15 to
    // 49.
    update(QRectF(QPointF(r.topLeft()) * zoom_, QSizeF(r.size()) * zoom_).toAlignedRect().adjusted(-1, -1, 1, 1));
}

// Changes only what is drawn. The cell where a mouse press began stays in pressed_, so a drag can
// lift the key and push it down again.
void CKeyboardWnd::ShowPressed(Cell cell) {
    if (cell == shownPressed_) return;
    UpdateKey(shownPressed_);
    shownPressed_ = cell;
    UpdateKey(shownPressed_);
}

void CKeyboardWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(zoom_, zoom_);
    PaintAreas(p);
    if (shownPressed_.row != 0) {
        const QRect r = KeyRect(shownPressed_);
        // The area below already shows the key released. Clearing it first removes what the
        // pressed key does not cover, such as cut corners and the label strip above the face.
        p.fillRect(r, Background());
        DrawKey(p, r, shownPressed_, true);
    }
    if (hasFocus() && focusCell_.row != 0) DrawFocusCell(p);
}

void CKeyboardWnd::DrawFocusCell(QPainter& p) const {
    const int frame = metrics_->KeyFrame();
    // The half pixel puts the one-pixel pen on pixel centres: with a key at x 10 and a frame of 2
    // the line runs at 12.5 and fills column 12.
    const QRectF ring = QRectF(KeyRect(focusCell_)).adjusted(frame + 0.5, frame + 0.5, -frame - 0.5, -frame - 0.5);
    const KeyColorSet& set = ColorSetOf(FaceCode(focusCell_));
    p.setPen(QPen(ToQColor(set.label), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ring);
}

// The cell is stored as given, so callers pass one inside the grid. The old and the new key are
// both repainted, and the move is announced only while the keypad has the focus.
void CKeyboardWnd::SetFocusCell(Cell cell) {
    if (cell == focusCell_) return;
    UpdateKey(focusCell_);
    focusCell_ = cell;
    UpdateKey(focusCell_);
    if (hasFocus()) AnnounceKeyFocus(*this, focusCell_);
}

// The result tells keyReleaseEvent whether a press is still pending. Once an arrow key or a loss
// of focus has let go of the key, the later key release finds nothing held and sends nothing.
bool CKeyboardWnd::ReleaseHeldKey() {
    if (!keyHeld_) return false;
    keyHeld_ = false;
    ShowPressed(Cell{});
    return true;
}

void CKeyboardWnd::keyPressEvent(QKeyEvent* event) {
    if (!inputEnabled_ || focusCell_.row == 0) return QWidget::keyPressEvent(event);
    if (IsPressingKey(event->key())) {
        // The key goes down with the key pressed and runs when it comes up.
        if (!event->isAutoRepeat()) {
            keyHeld_ = true;
            ShowPressed(focusCell_);
        }
        return;
    }
    const FocusStep* step = FindFocusStep(*event);
    if (!step) return QWidget::keyPressEvent(event);
    // Moving away from a held key lets go of it without running it.
    ReleaseHeldKey();
    // Clamping is what makes the far steps work: End from column 4 asks for column 65540 and lands
    // on the last one, and an arrow at the edge stays put.
    SetFocusCell({std::clamp(focusCell_.row + step->rows, 1, Rows()),
                  std::clamp(focusCell_.column + step->columns, 1, Columns())});
}

void CKeyboardWnd::keyReleaseEvent(QKeyEvent* event) {
    if (!IsPressingKey(event->key())) return QWidget::keyReleaseEvent(event);
    // Auto-repeat can deliver releases while the key is still down; they are ignored, so holding
    // Space runs the function once, when it comes up.
    if (!event->isAutoRepeat() && ReleaseHeldKey()) PressKey(focusCell_);
}

void CKeyboardWnd::focusInEvent(QFocusEvent* event) {
    // The keyboard starts where the last tap was, or on the first key.
    if (focusCell_.row == 0) focusCell_ = lastReleased_.row != 0 ? lastReleased_ : Cell{1, 1};
    QWidget::focusInEvent(event);
    UpdateKey(focusCell_);
    AnnounceKeyFocus(*this, focusCell_);
}

void CKeyboardWnd::focusOutEvent(QFocusEvent* event) {
    // The key release would go to another widget, so the held key is let go here without running.
    ReleaseHeldKey();
    QWidget::focusOutEvent(event);
    UpdateKey(focusCell_);
}

Cell CKeyboardWnd::CellAt(QPointF devicePoint) const {
    const QPointF at = devicePoint / zoom_;
    // Rounds down instead of toward zero: a drag to -0.4 gives -1, outside the keypad, where a
    // plain cast would give 0.
    return HitTest(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

namespace {

QString FunctionNameOf(FunctionCode code) {
    const FunctionName* name = FindFunctionName(code);
    return name ? QString::fromUtf8(name->name.data(), static_cast<qsizetype>(name->name.size())) : QString();
}

// How the description calls the functions of the other planes.
constexpr const char* kPlaneNames[] = {"unshifted", "shifted", "right shift"};

}  // namespace

QString CKeyboardWnd::FunctionNameAt(Cell cell) const {
    // Uses the shift level that PressKey sends with, not the one drawn, so the tooltip names what
    // a tap would run even on static keys.
    return FunctionNameOf(CodeAt(cell.row, cell.column, shiftShown_));
}

QString CKeyboardWnd::KeyDescription(Cell cell) const {
    const FunctionCode shown = CodeAt(cell.row, cell.column, shiftShown_);
    QStringList parts;
    if (const QString name = FunctionNameOf(shown); !name.isEmpty()) parts << name;
    // The level indexes kPlaneNames, which has three entries, so a keypad may have at most two
    // shift levels.
    for (int level = 0; level <= shiftLevels_; ++level) {
        const FunctionCode code = CodeAt(cell.row, cell.column, level);
        if (level == shiftShown_ || code == shown || code == kNoFunction) continue;
        const QString name = FunctionNameOf(code);
        if (!name.isEmpty()) parts << QStringLiteral("%1: %2").arg(QLatin1String(kPlaneNames[level]), name);
    }
    return parts.join(QStringLiteral("; "));
}

bool CKeyboardWnd::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const Cell cell = CellAt(help->pos());
    const QString name = cell.row != 0 ? FunctionNameAt(cell) : QString();
    // An empty name covers both a point off the keys and a code without a name; in either case a
    // tip left from another key is taken down.
    if (name.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip stays while the pointer is on the same key.
    const QRect key = KeyRect(cell);
    QToolTip::showText(help->globalPos(), name, this,
                       QRectF(QPointF(key.topLeft()) * zoom_, QSizeF(key.size()) * zoom_).toAlignedRect());
    return true;
}

void CKeyboardWnd::mousePressEvent(QMouseEvent* event) {
    // With input off tracking_ stays false, so the move and release that follow are ignored too.
    if (!inputEnabled_) return;
    pressed_ = CellAt(event->position());
    // On a keypad the keyboard can reach, the keyboard goes on from the key clicked.
    if (pressed_.row != 0 && focusPolicy() != Qt::NoFocus) SetFocusCell(pressed_);
    ShowPressed(pressed_);
    tracking_ = true;
}

void CKeyboardWnd::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_) return;
    ShowPressed(CellAt(event->position()) == pressed_ ? pressed_ : Cell{});
}

void CKeyboardWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (!tracking_) return;
    const Cell cell = CellAt(event->position());
    // Tracking ends and the key is drawn released before PressKey emits its signal, so a slot
    // finds no press in progress.
    tracking_ = false;
    ShowPressed(Cell{});
    // A press that began outside every key sends nothing, wherever it ends.
    if (cell == pressed_ && cell.row != 0) PressKey(cell);
}

void CKeyboardWnd::PressKey(Cell cell) {
    // Stored before the signal, so a slot that asks for LastReleasedCell gets this key and not the
    // one before it.
    lastReleased_ = cell;
    emit KeyPressed(CodeAt(cell.row, cell.column, shiftShown_), this);
}

// Lists the cells row by row, counting from 1 because row 0 means no key. A subclass that merges
// cells overrides this to list a merged key once.
std::vector<Cell> CKeyboardWnd::KeyCells() const {
    std::vector<Cell> cells;
    for (int r = 1; r <= Rows(); ++r) {
        for (int c = 1; c <= Columns(); ++c) {
            cells.push_back({r, c});
        }
    }
    return cells;
}

}  // namespace tallix
