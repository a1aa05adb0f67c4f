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

bool IsWordTypeTag(ValueTag t) { return t >= 1924 && t <= 1929; }

// A line shows at most this many characters.
constexpr int kMaxLineText = 64;
// The label's distance from the line's left edge, and the least room between it and the number.
constexpr int kLabelMargin = 1;
constexpr int kLabelGap = 3;
// The smallest size a number is drawn in to make it fit.
constexpr int kSmallestNumberPixels = 5;

// The font, or a smaller size of it, in which the text fits the room.
QFont FittedFont(QFont font, const QString& text, qreal room) {
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width <= room || room <= 0 || font.pixelSize() <= kSmallestNumberPixels) return font;
    int pixels = std::max(kSmallestNumberPixels, static_cast<int>(std::floor(font.pixelSize() * room / width)));
    font.setPixelSize(pixels);
    while (pixels > kSmallestNumberPixels && QFontMetricsF(font).horizontalAdvance(text) > room) font.setPixelSize(--pixels);
    return font;
}

}  // namespace

CDisplayPane::CDisplayPane(QWidget* owner, uint32_t index) : QWidget(owner), m_index(index) {
    setWindowTitle(QStringLiteral("Display"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_clearType = HasBit(g_config.config5, config5_field::kClearType);
    ApplyTheme(CurrentTheme());
}

const QFont& CDisplayPane::Font(FontId id) const {
    std::optional<QFont>& font = m_fonts[static_cast<size_t>(id)];
    if (!font) font = PaneFont(kFontHeights[static_cast<size_t>(id)], id <= kSmallNumber, m_clearType);
    return *font;
}

void CDisplayPane::ApplyTheme(CTheme* theme) {
    m_theme = theme;
    m_metrics = theme ? theme->metrics : &g_frameMetrics;
    m_colors = theme ? theme->colors : &g_colorTable;
    Relayout();
    update();
}

void CDisplayPane::SetClearType(bool on) {
    if (on == m_clearType) return;
    m_clearType = on;
    m_fonts.fill(std::nullopt);
    update();
}

void CDisplayPane::SetZoom(qreal zoom) {
    if (zoom <= 0 || zoom == m_zoom) return;
    m_zoom = zoom;
    Relayout();
    update();
}

QColor CDisplayPane::Color(int slot) const { return SlotColor(*m_colors, slot); }

QSize CDisplayPane::LogicalSize() const { return CoveringLogicalSize(size(), m_zoom); }

void CDisplayPane::FillBackground(QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), LogicalSize()), Color(slot::kDisplayBackground));
}

void CDisplayPane::DrawValueLine(QPainter& p, const QRect& rect, const DisplayLine& line, ValueTag tag) {
    if (line.error) {
        DrawMessage(p, rect, QString::fromStdString(line.number));
        return;
    }
    const QString text = QString::fromStdString(line.number).left(kMaxLineText);
    const QString label = QString::fromStdString(line.label);
    p.fillRect(rect, Color(m_listColors ? slot::kListBackground : slot::kDisplayBackground));
    FontId font = m_alternateFont ? kMediumNumber : m_numberFont;
    if ((tag == tag::kDate || tag == tag::kDateTime) && ConfigBit2(config2_field::kLongDate)) font = kDateFont;
    // The number keeps every digit and the label keeps clear of it: the
    // number is drawn smaller first; only a label with no room left is shortened.
    const qreal labelWidth =
        label.isEmpty() ? 0 : QFontMetricsF(Font(kLabelFont)).horizontalAdvance(label) + kLabelMargin + kLabelGap;
    const QFont numberFont = FittedFont(Font(font), text, rect.width() - labelWidth);
    const qreal numberWidth = QFontMetricsF(numberFont).horizontalAdvance(text);
    if (!label.isEmpty()) {
        const QRect labelRect = rect.adjusted(kLabelMargin, 0, -kLabelMargin, 0);
        const qreal room = rect.width() - numberWidth - kLabelMargin - kLabelGap;
        p.setFont(Font(kLabelFont));
        p.setPen(Color(m_listColors ? slot::kListText : slot::kLabelText));
        p.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(Font(kLabelFont)).elidedText(label, Qt::ElideRight, std::max<qreal>(room, 0)));
    }
    int numberSlot = slot::kNumberText;
    if (m_listColors) {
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
    p.fillRect(rect, Color(m_listColors ? slot::kListBackground : slot::kDisplayBackground));
    p.setFont(Font(m_alternateNumberFont));
    p.setPen(Color(m_listColors ? slot::kListText : slot::kMessageText));
    p.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, text);
}

int CDisplayPane::RowHeight() const {
    return QFontMetrics(Font(m_alternateFont ? kMediumNumber : m_numberFont)).height();
}

void CDisplayPane::PaintContent(QPainter& p) {
    if (const auto line = Line()) DrawValueLine(p, QRect(QPoint(0, 0), LogicalSize()), *line, LineTag());
}

void CDisplayPane::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(m_zoom, m_zoom);
    FillBackground(p);
    PaintContent(p);
    if (m_pressedHighlight) {
        QColor highlight = palette().color(QPalette::Highlight);
        highlight.setAlpha(96);
        p.fillRect(QRect(QPoint(0, 0), LogicalSize()), highlight);
    }
    // A row that takes the keyboard focus shows where it is.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(0, 0), LogicalSize() - QSize(1, 1)));
    }
}

bool CDisplayPane::InsideClient(QPointF logical) const {
    return QRectF(QPointF(0, 0), QSizeF(LogicalSize())).contains(logical);
}

void CDisplayPane::SetHighlight(bool on) {
    if (on == m_pressedHighlight) return;
    m_pressedHighlight = on;
    update();
}

void CDisplayPane::mousePressEvent(QMouseEvent*) {
    m_tracking = true;
    m_pressedHighlight = IsPressable();
    update();
}

void CDisplayPane::mouseMoveEvent(QMouseEvent* event) {
    if (!m_tracking) return;
    SetHighlight(IsPressable() && InsideClient(event->position() / m_zoom));
}

void CDisplayPane::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_tracking) return;
    const QPointF at = event->position() / m_zoom;
    if (InsideClient(at)) emit tapped(LogicalSize().width(), static_cast<int>(std::floor(at.x())), m_index);
    m_tracking = false;
    SetHighlight(false);
}

CStackLine::CStackLine(QWidget* owner, uint32_t level, bool alternateFont, bool labels) : CDisplayPane(owner, level) {
    m_alternateFont = alternateFont;
    if (labels) m_fixedLabel = QString::fromStdString(StackLineLabel(static_cast<int>(level)));
}

ValueTag CStackLine::LineTag() const {
    return m_index < static_cast<uint32_t>(kStackLevels) ? g_calc.stackTag[m_index] : kPlainNumber;
}

std::optional<DisplayLine> CStackLine::Line() const {
    if (m_index >= static_cast<uint32_t>(kStackLevels)) return std::nullopt;
    const auto i = static_cast<size_t>(m_index);
    return ValueLine(g_calc.stackValue[i], g_calc.stackTag[i], g_calc.stackIndex[i], false, m_fixedLabel.toStdString(),
                     m_commaRadix);
}

CRegisterLine::CRegisterLine(QWidget* owner, uint32_t reg, bool alternateFont, bool labels)
    : CDisplayPane(owner, reg) {
    m_alternateFont = alternateFont;
    if (labels) m_fixedLabel = QStringLiteral("%1: ").arg(reg % 10);
}

// Only the user registers carry a tag.
ValueTag CRegisterLine::LineTag() const {
    return m_index < static_cast<uint32_t>(kUserRegisters) ? g_regs.regTag[m_index] : kPlainNumber;
}

std::optional<DisplayLine> CRegisterLine::Line() const {
    if (m_index >= static_cast<uint32_t>(kRegisterCount)) return std::nullopt;
    return ValueLine(g_regs.reg[m_index], LineTag(), static_cast<uint16_t>(m_index), false, m_fixedLabel.toStdString(),
                     m_commaRadix);
}

CTaggedRegisterLine::CTaggedRegisterLine(QWidget* owner, uint32_t reg, ValueTag tag, bool alternateFont)
    : CDisplayPane(owner, reg), m_tag(tag) {
    m_alternateFont = alternateFont;
}

ValueTag CTaggedRegisterLine::LineTag() const {
    if (m_tag != tag::kN) return m_tag;
    const double perYear = g_regs.reg[reg::kPYR];
    if (perYear == 1) return tag::kYears;
    if (perYear == 12) return tag::kMonths;
    return m_tag;
}

std::optional<DisplayLine> CTaggedRegisterLine::Line() const {
    if (m_index >= static_cast<uint32_t>(kRegisterCount)) return std::nullopt;
    return ValueLine(g_regs.reg[m_index], LineTag(), kNoIndex, false, {}, m_commaRadix);
}

CValueLine::CValueLine(QWidget* owner, ValueTag tag, bool alternateFont) : CDisplayPane(owner), m_tag(tag) {
    m_alternateFont = alternateFont;
}

void CValueLine::SetValue(double value) {
    m_value = value;
    update();
}

std::optional<DisplayLine> CValueLine::Line() const { return ValueLine(m_value, m_tag, kNoIndex, false, {}, m_commaRadix); }

}  // namespace tallix
