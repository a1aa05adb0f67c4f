// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/display_pane.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/records.h"
#include "panes/logical_size.h"
#include "panes/pane_fonts.h"
#include "panes/qt_colors.h"

namespace tallix {
namespace {

// Paints one line of label and number in a widget and turns pen taps on it into a signal. On each
// paint paintEvent scales the painter by the zoom, fills the background and calls PaintContent,
// which asks the virtual Line() and LineTag() what to show and passes both to DrawValueLine. The
// stack and register panes answer from the global records at that moment, so a changed record
// appears only after a repaint, while CValueLine holds its own number. Mouse positions are divided
// by the zoom, so layout, drawing and taps share logical coordinates.
bool IsWordTypeTag(ValueTag t) { return t >= 1924 && t <= 1929; }

// A line shows at most this many characters.
constexpr int kMaxLineText = 64;
// The label's distance from the line's left edge, and the least room between it and the number.
constexpr int kLabelMargin = 1;
// Both margins count in DrawValueLine's sums: a label 20 wide reserves 20 + 1 + 3 = 24 of the row.
constexpr int kLabelGap = 3;
// The smallest size a number is drawn in to make it fit.
constexpr int kSmallestNumberPixels = 5;

// The font, or a smaller size of it, in which the text fits the room.
QFont FittedFont(QFont font, const QString& text, qreal room) {
    // The first guess scales by the ratio of room to width: 22 pixels, 200 wide, in a room of 150
    // gives floor(16.5) = 16. Glyph widths do not shrink exactly in proportion, so the loop then
    // measures again and steps down a pixel at a time. At the smallest size the text may still be
    // wider than the room.
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // With no room at all the font comes back at full size. A font sized in points reports a
    // pixelSize() of -1 and also returns here unchanged.
    if (width <= room || room <= 0 || font.pixelSize() <= kSmallestNumberPixels) return font;
    int pixels = std::max(kSmallestNumberPixels, static_cast<int>(std::floor(font.pixelSize() * room / width)));
    font.setPixelSize(pixels);
    while (pixels > kSmallestNumberPixels && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPixelSize(--pixels);
    return font;
}

}  // namespace

// ApplyTheme calls the virtual Relayout, but during this constructor only the base version runs,
// so a subclass with a layout has to do its first one itself.
CDisplayPane::CDisplayPane(QWidget* owner, uint32_t index) : QWidget(owner), index_(index) {
    setWindowTitle(QStringLiteral("Display"));
    // Qt does not erase the widget before a paint with this attribute, so an override of
    // FillBackground must still cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clearType_ = HasBit(g_config.config5, config5_field::kClearType);
    ApplyTheme(CurrentTheme());
}

// The reference points into fonts_, so it must not be kept across SetClearType, which empties that
// array.
const QFont& CDisplayPane::Font(FontId id) const {
    std::optional<QFont>& font = fonts_[static_cast<size_t>(id)];
    // The comparison relies on the enum order: the three number fonts come first, ahead of the
    // date and label fonts. kFontHeights is indexed by the same order.
    if (!font) font = PaneFont(kFontHeights[static_cast<size_t>(id)], id <= kSmallNumber, clearType_);
    return *font;
}

void CDisplayPane::ApplyTheme(CTheme* theme) {
    // The pane borrows the theme and keeps pointers into it, so the theme must outlive its use
    // here. A null theme selects the global metrics and colours.
    theme_ = theme;
    metrics_ = theme ? theme->metrics : &g_frameMetrics;
    colors_ = theme ? theme->colors : &g_colorTable;
    Relayout();
    update();
}

void CDisplayPane::SetClearType(bool on) {
    if (on == clearType_) return;
    clearType_ = on;
    // ClearType is fixed when a font is made, so the cached ones are dropped and made again on
    // next use.
    fonts_.fill(std::nullopt);
    update();
}

void CDisplayPane::SetZoom(qreal zoom) {
    // A zoom of zero or less is ignored, because the mouse handlers divide by zoom_.
    if (zoom <= 0 || zoom == zoom_) return;
    zoom_ = zoom;
    Relayout();
    update();
}

QColor CDisplayPane::Color(int slot) const { return SlotColor(*colors_, slot); }

QSize CDisplayPane::LogicalSize() const { return CoveringLogicalSize(size(), zoom_); }

void CDisplayPane::FillBackground(QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), LogicalSize()), Color(slot::kDisplayBackground));
}

void CDisplayPane::DrawValueLine(QPainter& p, const QRect& rect, const DisplayLine& line, ValueTag tag) {
    // An error line is drawn as a message: its label and the tag play no part.
    if (line.error) {
        DrawMessage(p, rect, QString::fromStdString(line.number));
        return;
    }
    const QString text = QString::fromStdString(line.number).left(kMaxLineText);
    const QString label = QString::fromStdString(line.label);
    p.fillRect(rect, Color(listColors_ ? slot::kListBackground : slot::kDisplayBackground));
    FontId font = alternateFont_ ? kMediumNumber : numberFont_;
    // The date font overrides even the alternate font, but only for date tags while the long date
    // option is on.
    if ((tag == tag::kDate || tag == tag::kDateTime) && ConfigBit2(config2_field::kLongDate)) font = kDateFont;
    // The number keeps every digit and the label keeps clear of it: the
    // number is drawn smaller first; only a label with no room left is shortened.
    const qreal labelWidth =
        label.isEmpty() ? 0 : QFontMetricsF(Font(kLabelFont)).horizontalAdvance(label) + kLabelMargin + kLabelGap;
    // In a row 100 wide a label that needs 24 leaves 76 for the number; without a label the number
    // may use the full width.
    const QFont numberFont = FittedFont(Font(font), text, rect.width() - labelWidth);
    const qreal numberWidth = QFontMetricsF(numberFont).horizontalAdvance(text);
    if (!label.isEmpty()) {
        const QRect labelRect = rect.adjusted(kLabelMargin, 0, -kLabelMargin, 0);
        // The label's room comes from the fitted number's real width: in a row 100 wide a number
        // of 60 leaves 100 - 60 - 1 - 3 = 36. A number that fills the row makes this negative,
        // hence the clamp to 0 below.
        const qreal room = rect.width() - numberWidth - kLabelMargin - kLabelGap;
        p.setFont(Font(kLabelFont));
        p.setPen(Color(listColors_ ? slot::kListText : slot::kLabelText));
        p.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(Font(kLabelFont)).elidedText(label, Qt::ElideRight, std::max<qreal>(room, 0)));
    }
    // The first match wins: list colours override everything, and a word-type value keeps its own
    // colour even when its text starts with a minus sign.
    int numberSlot = slot::kNumberText;
    if (listColors_) {
        numberSlot = slot::kListText;
    } else if (IsWordTypeTag(tag)) {
        numberSlot = slot::kWordTypeText;
    } else if (text.startsWith(QLatin1Char('-'))) {
        numberSlot = slot::kNegativeText;
    }
    p.setFont(numberFont);
    p.setPen(Color(numberSlot));
    p.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, text);
}

void CDisplayPane::DrawMessage(QPainter& p, const QRect& rect, const QString& text) {
    p.fillRect(rect, Color(listColors_ ? slot::kListBackground : slot::kDisplayBackground));
    p.setFont(Font(alternateNumberFont_));
    p.setPen(Color(listColors_ ? slot::kListText : slot::kMessageText));
    p.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, text);
}

// This height is logical, without the zoom, and ignores the date font and any shrinking by
// FittedFont.
int CDisplayPane::RowHeight() const {
    return QFontMetrics(Font(alternateFont_ ? kMediumNumber : numberFont_)).height();
}

void CDisplayPane::PaintContent(QPainter& p) {
    // When Line() returns nothing, only the background stays visible.
    if (const auto line = Line()) DrawValueLine(p, QRect(QPoint(0, 0), LogicalSize()), *line, LineTag());
}

void CDisplayPane::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(zoom_, zoom_);
    FillBackground(p);
    PaintContent(p);
    if (pressedHighlight_) {
        QColor highlight = palette().color(QPalette::Highlight);
        // At 96 of 255 the highlight is translucent, so the number painted before it still shows
        // through.
        highlight.setAlpha(96);
        p.fillRect(QRect(QPoint(0, 0), LogicalSize()), highlight);
    }
    // A row that takes the keyboard focus shows where it is.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle's size, so the size is cut by
        // one to keep the right and bottom edges visible.
        p.drawRect(QRect(QPoint(0, 0), LogicalSize() - QSize(1, 1)));
    }
}

bool CDisplayPane::InsideClient(QPointF logical) const {
    // QRectF counts its edges as inside, so the x sent with Tapped can equal the client width.
    return QRectF(QPointF(0, 0), QSizeF(LogicalSize())).contains(logical);
}

void CDisplayPane::SetHighlight(bool on) {
    if (on == pressedHighlight_) return;
    pressedHighlight_ = on;
    update();
}

void CDisplayPane::mousePressEvent(QMouseEvent*) {
    // Tracking starts even on a pane that is not pressable: such a pane shows no highlight but
    // still emits Tapped.
    tracking_ = true;
    pressedHighlight_ = IsPressable();
    update();
}

void CDisplayPane::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_) return;
    // Sliding off the pane drops the highlight and sliding back restores it. At zoom 2 a position
    // of 50 is logical 25.
    SetHighlight(IsPressable() && InsideClient(event->position() / zoom_));
}

void CDisplayPane::mouseReleaseEvent(QMouseEvent* event) {
    if (!tracking_) return;
    const QPointF at = event->position() / zoom_;
    // Only a release inside the pane counts as a tap. Members are still used after the signal, so
    // a directly connected slot must not delete the pane.
    if (InsideClient(at)) emit Tapped(LogicalSize().width(), static_cast<int>(std::floor(at.x())), index_);
    tracking_ = false;
    SetHighlight(false);
}

CStackLine::CStackLine(QWidget* owner, uint32_t level, bool alternateFont, bool labels) : CDisplayPane(owner, level) {
    alternateFont_ = alternateFont;
    if (labels) fixedLabel_ = QString::fromStdString(StackLineLabel(static_cast<int>(level)));
}

ValueTag CStackLine::LineTag() const {
    return index_ < static_cast<uint32_t>(kStackLevels) ? g_calc.stackTag[index_] : kPlainNumber;
}

std::optional<DisplayLine> CStackLine::Line() const {
    // A level beyond the stack gives no line, which also keeps the array reads below in range.
    if (index_ >= static_cast<uint32_t>(kStackLevels)) return std::nullopt;
    const auto i = static_cast<size_t>(index_);
    return ValueLine(g_calc.stackValue[i], g_calc.stackTag[i], g_calc.stackIndex[i], false, fixedLabel_.toStdString(),
                     commaRadix_);
}

CRegisterLine::CRegisterLine(QWidget* owner, uint32_t reg, bool alternateFont, bool labels) : CDisplayPane(owner, reg) {
    alternateFont_ = alternateFont;
    // Only the last digit is shown: register 13 is labelled "3: ".
    if (labels) fixedLabel_ = QStringLiteral("%1: ").arg(reg % 10);
}

// Only the user registers carry a tag.
ValueTag CRegisterLine::LineTag() const {
    return index_ < static_cast<uint32_t>(kUserRegisters) ? g_regs.regTag[index_] : kPlainNumber;
}

std::optional<DisplayLine> CRegisterLine::Line() const {
    if (index_ >= static_cast<uint32_t>(kRegisterCount)) return std::nullopt;
    return ValueLine(g_regs.reg[index_], LineTag(), static_cast<uint16_t>(index_), false, fixedLabel_.toStdString(),
                     commaRadix_);
}

CTaggedRegisterLine::CTaggedRegisterLine(QWidget* owner, uint32_t reg, ValueTag tag, bool alternateFont)
    : CDisplayPane(owner, reg), tag_(tag) {
    alternateFont_ = alternateFont;
}

// An N tag is resolved at each call from the payments per year: 1 gives years, 12 gives months,
// and another value such as 4 keeps N.
ValueTag CTaggedRegisterLine::LineTag() const {
    if (tag_ != tag::kN) return tag_;
    const double perYear = g_regs.reg[reg::kPYR];
    if (perYear == 1) return tag::kYears;
    if (perYear == 12) return tag::kMonths;
    return tag_;
}

std::optional<DisplayLine> CTaggedRegisterLine::Line() const {
    if (index_ >= static_cast<uint32_t>(kRegisterCount)) return std::nullopt;
    return ValueLine(g_regs.reg[index_], LineTag(), kNoIndex, false, {}, commaRadix_);
}

CValueLine::CValueLine(QWidget* owner, ValueTag tag, bool alternateFont) : CDisplayPane(owner), tag_(tag) {
    alternateFont_ = alternateFont;
}

void CValueLine::SetValue(double value) {
    value_ = value;
    update();
}

std::optional<DisplayLine> CValueLine::Line() const {
    return ValueLine(value_, tag_, kNoIndex, false, {}, commaRadix_);
}

}  // namespace tallix
