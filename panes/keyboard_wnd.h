// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keypad: a grid of drawn keys labelled with glyphs, hit
// testing and press tracking. Subclasses supply the keys; the base class
// draws, caches whole key areas and reports a completed tap.

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/function_codes.h"
#include "core/records.h"
#include "layouts/keyboard_layouts.h"
#include "panes/key_colors.h"
#include "panes/keypad_geometry.h"

namespace tallix {

class CKeyboardWnd : public QWidget {
    Q_OBJECT

public:
    CKeyboardWnd(QWidget* owner, int rows, int columns, bool framed);

    void ApplyTheme(CTheme* theme);
    void SetInputMethod(bool rpn, bool precedence);
    void SetCommaRadix(bool on);
    void SetBorder(int v);
    void SetShow(int v);
    void SetColor(int v);
    void SetActive(int v);
    void SetKeys(int v);
    void SetSize(int v);
    // The shift level the keys show, clamped to the keypad's shift levels.
    void SetShiftLevelShown(int level);
    void SetInputEnabled(bool on) { inputEnabled_ = on; }
    // Logical pixels to device-independent pixels; the layout stays in logical pixels.
    void SetZoom(qreal zoom);

    int ShiftLevels() const { return shiftLevels_; }
    int ShiftLevelShown() const { return shiftShown_; }
    int LabelBand() const { return band_; }
    const KeypadGrid& Grid() const { return grid_; }
    int Rows() const { return grid_.rows; }
    int Columns() const { return grid_.columns; }
    bool RpnVariant() const { return variant_ == InputMethod::Rpn; }
    qreal Zoom() const { return zoom_; }
    QSize LogicalSize() const;
    // The label band the keys would get at a logical client size.
    int LabelBandAt(QSize logical) const;
    // The smallest logical client size at which every key's frame still
    // holds a label of the small sheet.
    QSize MinimumLogicalSize() const;
    // The same of a keypad of that grid not made yet, as it would be made now
    // in the current theme: the window keeps room for a view before its
    // keypad exists.
    static QSize MinimumLogicalSizeOfGrid(int rows, int columns, bool framed);

    // The translated code of a cell, and the untranslated one.
    FunctionCode CodeAt(int row, int column, int shiftLevel) const;
    virtual FunctionCode Translate(FunctionCode code) const;
    virtual FunctionCode RawCodeAt(int row, int column, int shiftLevel) const;
    // The cell under a logical point; (0, 0) for no key.
    virtual Cell HitTest(int x, int y) const;
    // The rectangle a cell's key is drawn in (a merged key's whole area).
    virtual QRect KeyRect(Cell cell) const;
    // Redraws the previously pressed key released and this one pressed; (0, 0) only releases.
    void ShowPressed(Cell cell);
    Cell PressedCellShown() const { return shownPressed_; }
    // The key of the last completed tap; (0, 0) before the first.
    Cell LastReleasedCell() const { return lastReleased_; }
    // The key the arrows move over and Space or Return presses while the
    // keypad has the keyboard focus (only a keypad whose owner gives it a
    // focus policy takes the focus); (0, 0) before the keypad first had it.
    Cell FocusCell() const { return focusCell_; }
    void SetFocusCell(Cell cell);
    // Whether the owner's mark is on a key (a palette whose taps mark keys).
    virtual bool IsMarked(Cell) const { return false; }

    virtual void DropCaches() {}
    // After its tables changed: the shift levels found again, laid out anew.
    void Rebuild();

    // The keys as assistive technology lists them: every cell, a merged key once.
    virtual std::vector<Cell> KeyCells() const;
    // Sends a key as a completed tap on it does.
    void PressKey(Cell cell);
    // The full name of the function a cell runs in the shift plane shown: the tooltip.
    QString FunctionNameAt(Cell cell) const;
    // The accessible description: that name, then the functions of the key's
    // other planes ("Sine; shifted: Arc sine").
    QString KeyDescription(Cell cell) const;

signals:
    // A completed tap: the translated code (255 for a key without function).
    void KeyPressed(int code, tallix::CKeyboardWnd* sender);

protected:
    virtual void Layout();
    virtual void RescanShiftLevels() = 0;
    // Paints the cached key areas.
    virtual void PaintAreas(QPainter& p) = 0;

    // The shift level keys are drawn and cached at.
    int DrawingShiftLevel() const;
    // One key at a rectangle, in the keypad's current options.
    void DrawKey(QPainter& p, const QRect& rect, Cell cell, bool pressed) const;
    // A cached image of part of the keypad: background, body sides, keys.
    QImage BuildArea(const QRect& area, bool closeBody, const std::function<void(QPainter&)>& drawKeys) const;
    QColor Background() const;
    bool CalculatorBody() const { return framed_ && border_ == option::kBorderCalculator; }
    // Whether the shifted labels are drawn in a strip above each key's face.
    bool LabelsAboveKeys() const;
    qreal DeviceScale() const;
    static QSize MinimumGridSize(int rows, int columns, bool calculatorBody, const FrameMetrics& metrics);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    InputMethod variant_ = InputMethod::Simple;
    int shiftShown_ = 0;
    bool commaRadix_ = false;
    bool framed_;
    CTheme* theme_ = nullptr;
    FrameMetrics* metrics_ = &g_frameMetrics;
    ColorTable* colors_ = &g_colorTable;
    int border_ = option::kBorderNone;
    int show_ = option::kShowWithin;
    int color_ = option::kColorShift;
    int active_ = option::kActiveShift;
    int keys_ = option::kKeysSwapped;
    int size_ = option::kSizeMedium;
    int shiftLevels_ = 0;
    KeyColorSets colorSets_{};
    KeypadGrid grid_;
    int band_ = 0;
    bool inputEnabled_ = true;
    bool tracking_ = false;
    bool dialogBackground_ = true;
    Cell pressed_;
    Cell shownPressed_;
    Cell lastReleased_;
    Cell focusCell_;

private:
    void SetOption(int& field, int value);
    // Repaints one key's area.
    void UpdateKey(Cell cell);
    // The code whose category colours a key's face in the shift level drawn.
    FunctionCode FaceCode(Cell cell) const;
    // The focus cell's dashed ring, in its key's label colour.
    void DrawFocusCell(QPainter& p) const;
    // Lets go of a key held down by Space or Return; true when one was held.
    bool ReleaseHeldKey();
    void DrawGlyphAt(QPainter& p, GlyphSheet sheet, FunctionCode code, QPoint at, const QColor& color) const;

    // The steps of DrawKey.
    struct KeyCodes;
    struct KeyFace;
    struct KeyLabels;
    KeyCodes CodesOf(Cell cell) const;
    const KeyColorSet& ColorSetOf(FunctionCode code) const;
    // With Keys Zoomed, a shift level shows only the shifted functions.
    bool ZoomedShift() const;
    KeyFace FaceOf(const QRect& rect, const KeyCodes& codes, bool pressed) const;
    int BandInKey(const KeyCodes& codes) const;
    int PressOffset(bool pressed) const;
    // A pressed key without a bevel is drawn inverted instead of moved.
    bool FlatPress(bool pressed) const;
    void DrawFaceAndRings(QPainter& p, const KeyFace& face, const KeyColorSet& set, bool pressed) const;
    Rgb ShiftLabelColor(FunctionCode code, Rgb shiftColor) const;
    KeyLabels LabelsOf(const KeyCodes& codes, const KeyColorSet& set, bool flat) const;
    void ShowShiftedFunction(KeyLabels& labels, int level, const KeyColorSet& set) const;
    Rgb ActiveLabelColor(FunctionCode code, int level, const KeyColorSet& set, Rgb shownColor) const;
    void DrawMainLabel(QPainter& p, const KeyFace& face, const KeyLabels& labels, const KeyColorSet& set) const;
    void DrawShiftedLabels(QPainter& p, const QRect& rect, const KeyFace& face, const KeyLabels& labels) const;
    Cell CellAt(QPointF devicePoint) const;

    qreal zoom_ = 1.0;
    bool keyHeld_ = false;
};

}  // namespace tallix
