// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/main_display.h"
#include "format/status_indicators.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/records.h"
#include "panes/coverage_mask.h"
#include "panes/display_accessible.h"
#include "panes/qt_colors.h"

namespace tallix {
namespace {

constexpr int kMaxLines = 4;

// One-pixel segments of the body's and the display's edges.
void HLine(QPainter& p, int x0, int x1, int y, const QColor& c) {
    if (x1 >= x0) p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), c);
}
void VLine(QPainter& p, int x, int y0, int y1, const QColor& c) {
    if (y1 >= y0) p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), c);
}

}  // namespace

CMainDisplay::CMainDisplay(QWidget* owner) : CDisplayPane(owner) {
    InstallDisplayAccessibility();
    m_listColors = false;
    m_commaRadix = CommaRadix();
    ChooseFonts();
}

void CMainDisplay::ApplySettings(CTheme* theme) {
    ApplyTheme(theme);
    m_lineCount = std::clamp(ResolvedOption(ThemeOption::Lines), 1, kMaxLines);
    m_fontSize = ResolvedOption(ThemeOption::Font);
    const int border = ResolvedOption(ThemeOption::Border);
    m_borderStyle = border == 0 ? option::kBorderNone : border;
    ChooseFonts();
}

void CMainDisplay::SetLineCount(int count) {
    count = std::clamp(count, 1, kMaxLines);
    if (count == m_lineCount) return;
    m_lineCount = count;
    ChooseFonts();
}

void CMainDisplay::SetFontSize(int size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    ChooseFonts();
}

void CMainDisplay::SetBorderStyle(int style) {
    style = style == 0 ? option::kBorderNone : style;
    if (style == m_borderStyle) return;
    m_borderStyle = style;
    Relayout();
    update();
}

void CMainDisplay::SetCompact(bool compact) {
    if (compact == m_compact) return;
    m_compact = compact;
    ChooseFonts();
}

void CMainDisplay::ChooseFonts() {
    static constexpr std::array<FontId, 4> kBySize = {kLargeNumber, kSmallNumber, kMediumNumber, kLargeNumber};
    if (m_fontSize >= option::kFontSmall && m_fontSize <= option::kFontLarge) {
        m_numberFont = m_alternateNumberFont = kBySize[static_cast<size_t>(m_fontSize)];
    } else if (m_lineCount == 1) {
        m_numberFont = kLargeNumber;
        m_alternateNumberFont = kMediumNumber;
    } else if (m_lineCount == 2) {
        m_numberFont = m_alternateNumberFont = m_compact ? kMediumNumber : kSmallNumber;
    } else {
        m_numberFont = m_alternateNumberFont = kSmallNumber;
    }
    Relayout();
    update();
}

int CMainDisplay::LineHeight() const { return kFontHeights[static_cast<size_t>(m_numberFont)]; }

int CMainDisplay::LineLeading() const {
    return std::max(0, static_cast<int>(std::lround(QFontMetricsF(Font(m_numberFont)).leading())));
}

int CMainDisplay::LogicalHeight() const {
    const FrameMetrics& m = *m_metrics;
    int border = 0;
    if (m_borderStyle == option::kBorderCalculator) {
        border = m.displayBevelRings + 2 * (m.displayFrameRings + m.textMarginY) + m.bodyBevelRings + m.bodyEdgeRings +
                 m.displayBottomInset + m.displayTopInset;
    } else if (m_borderStyle == option::kBorderDisplay) {
        border = 2 * (m.displayFrameRings + m.textMarginY);
    }
    return (LineHeight() + LineLeading()) * m_lineCount + 2 * m.statusGap + kIndicatorHeight + border;
}

QSize CMainDisplay::sizeHint() const {
    return QSize(width(), static_cast<int>(std::lround(LogicalHeight() * Zoom())));
}

void CMainDisplay::Relayout() {
    if (!m_metrics) return;
    resize(width(), static_cast<int>(std::lround(LogicalHeight() * Zoom())));
    updateGeometry();
    LayoutLines();
}

void CMainDisplay::resizeEvent(QResizeEvent*) { LayoutLines(); }

void CMainDisplay::LayoutLines() {
    const FrameMetrics& m = *m_metrics;
    int left = 0;
    int top = 0;
    if (m_borderStyle == option::kBorderCalculator) {
        left = m.textMarginX + m.bodyEdgeRings + m.bodyBevelRings + m.displayBevelRings + m.displayFrameRings +
               m.displaySideInset;
        top = m.textMarginY + m.displayTopInset + m.bodyEdgeRings + m.bodyBevelRings + m.displayBevelRings +
              m.displayFrameRings;
    } else if (m_borderStyle == option::kBorderDisplay) {
        left = m.textMarginX + m.displayFrameRings;
        top = m.textMarginY + m.displayFrameRings;
    }
    const int width = LogicalSize().width() - 2 * left;
    const int h = LineHeight();
    const int pitch = h + LineLeading();
    m_lineRects.fill(QRect());
    for (int k = 0; k < m_lineCount; ++k) {
        m_lineRects[static_cast<size_t>(m_lineCount - 1 - k)] = QRect(left, top + k * pitch, width, h);
    }
    m_statusRect = QRect(left, top + m_lineCount * pitch + m.statusGap, width, kIndicatorHeight);
    LayoutIndicators();
}

void CMainDisplay::LayoutIndicators() {
    int total = 0;
    for (size_t g = 0; g < kIndicatorGroups; ++g) total += IndicatorCellWidth(static_cast<int>(g));
    const int gap = (m_statusRect.width() - total) / 9;
    int x = m_statusRect.left() + (m_statusRect.width() - 9 * gap - total) / 2;
    for (size_t g = 0; g < kIndicatorGroups; ++g) {
        const int w = IndicatorCellWidth(static_cast<int>(g));
        m_groupRects[g] = QRect(x, m_statusRect.top(), w, kIndicatorHeight);
        x += w + gap;
    }
}

void CMainDisplay::FillBackground(QPainter& p) {
    const QSize size = LogicalSize();
    p.fillRect(QRect(QPoint(0, 0), size), Color(slot::kDisplayBackground));
    const FrameMetrics& m = *m_metrics;
    if (m_borderStyle == option::kBorderDisplay) {
        for (int i = 0; i < m.displayFrameRings; ++i) {
            const QRect ring(i, i, size.width() - 2 * i, size.height() - 2 * i);
            HLine(p, ring.left(), ring.right(), ring.top(), Color(slot::kDisplayFrame));
            HLine(p, ring.left(), ring.right(), ring.bottom(), Color(slot::kDisplayFrame));
            VLine(p, ring.left(), ring.top(), ring.bottom(), Color(slot::kDisplayFrame));
            VLine(p, ring.right(), ring.top(), ring.bottom(), Color(slot::kDisplayFrame));
        }
    } else if (m_borderStyle == option::kBorderCalculator) {
        DrawCalculatorBorder(p);
    }
}

void CMainDisplay::DrawCalculatorBorder(QPainter& p) {
    const FrameMetrics& m = *m_metrics;
    const QSize size = LogicalSize();
    const int bottom = size.height();
    int x0 = 0;
    int y0 = 0;
    int x1 = size.width() - 1;
    const int y1 = bottom - 1;
    const QColor body = Color(slot::kBody);
    const QColor light = ToQColor(Lightened((*m_colors)[slot::kBody]));
    const QColor dark = ToQColor(Darkened((*m_colors)[slot::kBody]));
    // The body's edge and bevel: left, top and right; the keypad continues below.
    auto edgeRing = [&](const QColor& leftTop, const QColor& right) {
        VLine(p, x0, y0, y1, leftTop);
        HLine(p, x0, x1, y0, leftTop);
        ++y0;
        VLine(p, x1, y0, bottom - 1, right);
        ++x0;
        --x1;
    };
    for (int i = 0; i < m.bodyEdgeRings; ++i) edgeRing(Color(slot::kBodyEdge), Color(slot::kBodyEdge));
    for (int i = 0; i < m.bodyBevelRings; ++i) edgeRing(light, dark);
    p.fillRect(QRect(QPoint(x0, y0), QPoint(x1, bottom - 1)), body);

    // The display window, sunk into the body with cut corners.
    const int left = x0 + m.displaySideInset;
    const int top = y0 + m.displayTopInset;
    const int right = x1 - m.displaySideInset + 1;   // exclusive
    const int low = bottom + 1 - m.displayBottomInset;  // exclusive
    const int a = m.displayBevelRings;
    const int b = m.displayFrameRings;
    const int c = std::min(m.displayCornerCut, a + b);
    for (int i = 0; i < a + b; ++i) {
        const int d = std::max(i, c - i);
        const bool bevel = i < a;
        const QColor rightBottom = bevel ? light : Color(slot::kDisplayFrame);
        const QColor topLeft = bevel ? dark : Color(slot::kDisplayFrame);
        HLine(p, left + d, right - 1 - d, low - 1 - i, rightBottom);
        VLine(p, right - 1 - i, top + d, low - 1 - d, rightBottom);
        HLine(p, left + d, right - 1 - d, top + i, topLeft);
        VLine(p, left + i, top + d, low - 1 - d, topLeft);
    }
    p.fillRect(QRect(QPoint(left + a + b, top + a + b), QPoint(right - 1 - a - b, low - 1 - a - b)),
               Color(slot::kDisplayBackground));
}

DisplayLine CMainDisplay::ShownLine(int level) const {
    const std::string label = m_lineCount > 1 ? StackLineLabel(level) : std::string();
    return StackLine(level, label, m_commaRadix);
}

void CMainDisplay::PaintContent(QPainter& p) {
    for (int i = m_lineCount - 1; i >= 0; --i) {
        const ValueTag tag = (i == 0 && Entering()) ? kPlainNumber : g_calc.stackTag[static_cast<size_t>(i)];
        DrawValueLine(p, m_lineRects[static_cast<size_t>(i)], ShownLine(i), tag);
    }
    DrawStatusStrip(p);
}

void CMainDisplay::DrawStatusStrip(QPainter& p) {
    p.fillRect(m_statusRect, Color(slot::kDisplayBackground));
    const qreal scale = Zoom() * devicePixelRatioF();
    if (scale != m_maskScale) {
        m_indicatorMasks.clear();
        m_maskScale = scale;
    }
    for (int code : StatusIndicators()) {
        int group = 0;
        int cell = 0;
        if (!FindIndicator(code, group, cell)) continue;
        auto it = m_indicatorMasks.find(code);
        if (it == m_indicatorMasks.end()) it = m_indicatorMasks.insert(code, RenderIndicatorCell(code, scale));
        DrawMask(p, m_groupRects[static_cast<size_t>(group)].topLeft(), *it, Color(slot::kIndicators));
    }
}

QString CMainDisplay::XText() const {
    return QString::fromStdString(LineText(StackLine(0, {}, m_commaRadix)));
}

// Only what changed is told: a screen reader reads a new name or
// description of the focused object, and a text change of any.
void CMainDisplay::AnnounceResult() {
    update();
    const QString shown = XText();
    if (shown != m_announcedText) {
        QAccessibleTextUpdateEvent text(this, 0, m_announcedText, shown);
        QAccessible::updateAccessibility(&text);
        m_announcedText = shown;
        AnnounceDisplayName(*this);
    }
    const QString status = StatusText();
    if (status != m_announcedStatus) {
        m_announcedStatus = status;
        AnnounceDisplayDescription(*this);
    }
}

void CMainDisplay::SetStoreWait(const QString& line) {
    m_storeWait = line;
    AnnounceResult();
}

QString CMainDisplay::StatusText() const {
    QString status = DisplayStatusText();
    if (m_storeWait.isEmpty()) return status;
    return status.isEmpty() ? m_storeWait : status + QStringLiteral(", ") + m_storeWait;
}

bool CMainDisplay::HoldsKeyboard() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == this || focused == window());
}

void CMainDisplay::AnnounceFocus() {
    if (!HoldsKeyboard()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace tallix
