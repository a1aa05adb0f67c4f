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

// Turns the display settings into fonts, rectangles and pixels, and reports changes of the shown
// text to assistive technology. The setters end in Relayout, directly or through ChooseFonts; it
// resizes the widget and recomputes the rectangles that painting then reads. LogicalHeight,
// LayoutLines and DrawCalculatorBorder describe one geometry in logical pixels, so a margin
// changed in one must be changed in the others. Announcements compare freshly read text with what
// was last told and do not depend on painting.
constexpr int kMaxLines = 4;

// One-pixel segments of the body's and the display's edges.
void HLine(QPainter& p, int x0, int x1, int y, const QColor& c) {
    // Both ends are inclusive, hence the added one: x0 = 2 and x1 = 5 fill four pixels. An end
    // before the start draws nothing, as when the rings meet in a very small widget.
    if (x1 >= x0) p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), c);
}
void VLine(QPainter& p, int x, int y0, int y1, const QColor& c) {
    if (y1 >= y0) p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), c);
}

}  // namespace

CMainDisplay::CMainDisplay(QWidget* owner) : CDisplayPane(owner) {
    InstallDisplayAccessibility();
    listColors_ = false;
    commaRadix_ = CommaRadix();
    ChooseFonts();
}

void CMainDisplay::ApplySettings(CTheme* theme) {
    ApplyTheme(theme);
    // The clamp keeps the count within the four entries of lineRects_, which the layout and the
    // painting index without a check.
    lineCount_ = std::clamp(ResolvedOption(ThemeOption::Lines), 1, kMaxLines);
    fontSize_ = ResolvedOption(ThemeOption::Font);
    const int border = ResolvedOption(ThemeOption::Border);
    borderStyle_ = border == 0 ? option::kBorderNone : border;
    ChooseFonts();
}

void CMainDisplay::SetLineCount(int count) {
    count = std::clamp(count, 1, kMaxLines);
    // Compared after clamping, so a request for 9 lines while 4 are shown costs no new layout.
    if (count == lineCount_) return;
    lineCount_ = count;
    ChooseFonts();
}

void CMainDisplay::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    ChooseFonts();
}

void CMainDisplay::SetBorderStyle(int style) {
    // Zero stands for no border here as in ApplySettings, and is replaced before the comparison so
    // that repeating it changes nothing.
    style = style == 0 ? option::kBorderNone : style;
    if (style == borderStyle_) return;
    borderStyle_ = style;
    Relayout();
    update();
}

void CMainDisplay::SetCompact(bool compact) {
    if (compact == compact_) return;
    compact_ = compact;
    ChooseFonts();
}

// An explicit font size wins over the line count and sets both fonts alike. Otherwise the line
// count decides, and only a single line gets a smaller alternate font. The height follows from
// numberFont_, so every change of font goes on to Relayout.
void CMainDisplay::ChooseFonts() {
    static constexpr std::array<FontId, 4> kBySize = {kLargeNumber, kSmallNumber, kMediumNumber, kLargeNumber};
    if (fontSize_ >= option::kFontSmall && fontSize_ <= option::kFontLarge) {
        numberFont_ = alternateNumberFont_ = kBySize[static_cast<size_t>(fontSize_)];
    } else if (lineCount_ == 1) {
        numberFont_ = kLargeNumber;
        alternateNumberFont_ = kMediumNumber;
    } else if (lineCount_ == 2) {
        numberFont_ = alternateNumberFont_ = compact_ ? kMediumNumber : kSmallNumber;
    } else {
        numberFont_ = alternateNumberFont_ = kSmallNumber;
    }
    Relayout();
    update();
}

int CMainDisplay::LineHeight() const { return kFontHeights[static_cast<size_t>(numberFont_)]; }

int CMainDisplay::LineLeading() const {
    // Rounded to whole pixels to keep the line pitch an integer; a font with negative leading
    // counts as having none, so lines never overlap.
    return std::max(0, static_cast<int>(std::lround(QFontMetricsF(Font(numberFont_)).leading())));
}

int CMainDisplay::LogicalHeight() const {
    const FrameMetrics& m = *metrics_;
    int border = 0;
    if (borderStyle_ == option::kBorderCalculator) {
        // The body's edge and bevel count once because its bottom is left open, while the frame
        // and the text margin count above and below.
        border = m.displayBevelRings + 2 * (m.displayFrameRings + m.textMarginY) + m.bodyBevelRings + m.bodyEdgeRings +
                 m.displayBottomInset + m.displayTopInset;
    } else if (borderStyle_ == option::kBorderDisplay) {
        border = 2 * (m.displayFrameRings + m.textMarginY);
    }
    // One status gap lies between the last line and the strip, the other below the strip. With a
    // line height of 20, a leading of 2 and two lines, the lines take 44.
    return (LineHeight() + LineLeading()) * lineCount_ + 2 * m.statusGap + kIndicatorHeight + border;
}

QSize CMainDisplay::sizeHint() const { return QSize(width(), static_cast<int>(std::lround(LogicalHeight() * Zoom()))); }

void CMainDisplay::Relayout() {
    // The constructor already gets here through ChooseFonts, possibly before there are metrics to
    // measure with.
    if (!metrics_) return;
    resize(width(), static_cast<int>(std::lround(LogicalHeight() * Zoom())));
    updateGeometry();
    // Called directly because a resize to the size the widget already has sends no resize event,
    // though the font or the border may have moved the lines.
    LayoutLines();
}

void CMainDisplay::resizeEvent(QResizeEvent*) { LayoutLines(); }

void CMainDisplay::LayoutLines() {
    const FrameMetrics& m = *metrics_;
    int left = 0;
    int top = 0;
    if (borderStyle_ == option::kBorderCalculator) {
        left = m.textMarginX + m.bodyEdgeRings + m.bodyBevelRings + m.displayBevelRings + m.displayFrameRings +
               m.displaySideInset;
        top = m.textMarginY + m.displayTopInset + m.bodyEdgeRings + m.bodyBevelRings + m.displayBevelRings +
              m.displayFrameRings;
    } else if (borderStyle_ == option::kBorderDisplay) {
        left = m.textMarginX + m.displayFrameRings;
        top = m.textMarginY + m.displayFrameRings;
    }
    const int width = LogicalSize().width() - 2 * left;
    const int h = LineHeight();
    const int pitch = h + LineLeading();
    // Levels beyond the line count get an empty rectangle instead of keeping the one from an
    // earlier layout.
    lineRects_.fill(QRect());
    for (int k = 0; k < lineCount_; ++k) {
        // The index is the stack level and k counts rows from the top: with four lines, row 0
        // holds level 3 and row 3 holds level 0, next to the strip.
        lineRects_[static_cast<size_t>(lineCount_ - 1 - k)] = QRect(left, top + k * pitch, width, h);
    }
    statusRect_ = QRect(left, top + lineCount_ * pitch + m.statusGap, width, kIndicatorHeight);
    LayoutIndicators();
}

void CMainDisplay::LayoutIndicators() {
    int total = 0;
    for (size_t g = 0; g < kIndicatorGroups; ++g) total += IndicatorCellWidth(static_cast<int>(g));
    // Spreads the spare width over nine equal gaps and centres what the division leaves. With 50
    // pixels to spare each gap is 5, and the first group starts 2 pixels in, half of the remaining
    // 5.
    const int gap = (statusRect_.width() - total) / 9;
    int x = statusRect_.left() + (statusRect_.width() - 9 * gap - total) / 2;
    for (size_t g = 0; g < kIndicatorGroups; ++g) {
        const int w = IndicatorCellWidth(static_cast<int>(g));
        groupRects_[g] = QRect(x, statusRect_.top(), w, kIndicatorHeight);
        x += w + gap;
    }
}

void CMainDisplay::FillBackground(QPainter& p) {
    const QSize size = LogicalSize();
    p.fillRect(QRect(QPoint(0, 0), size), Color(slot::kDisplayBackground));
    const FrameMetrics& m = *metrics_;
    if (borderStyle_ == option::kBorderDisplay) {
        for (int i = 0; i < m.displayFrameRings; ++i) {
            const QRect ring(i, i, size.width() - 2 * i, size.height() - 2 * i);
            HLine(p, ring.left(), ring.right(), ring.top(), Color(slot::kDisplayFrame));
            HLine(p, ring.left(), ring.right(), ring.bottom(), Color(slot::kDisplayFrame));
            VLine(p, ring.left(), ring.top(), ring.bottom(), Color(slot::kDisplayFrame));
            VLine(p, ring.right(), ring.top(), ring.bottom(), Color(slot::kDisplayFrame));
        }
    } else if (borderStyle_ == option::kBorderCalculator) {
        DrawCalculatorBorder(p);
    }
}

// Works inwards from the widget's edge: the body's rings, the body's fill, the window's rings,
// then the window's background. Each step starts from the bounds the one before has left.
void CMainDisplay::DrawCalculatorBorder(QPainter& p) {
    const FrameMetrics& m = *metrics_;
    const QSize size = LogicalSize();
    const int bottom = size.height();
    int x0 = 0;
    int y0 = 0;
    int x1 = size.width() - 1;
    const int y1 = bottom - 1;
    const QColor body = Color(slot::kBody);
    const QColor light = ToQColor(Lightened((*colors_)[slot::kBody]));
    const QColor dark = ToQColor(Darkened((*colors_)[slot::kBody]));
    // The body's edge and bevel: left, top and right; the keypad continues below.
    auto edgeRing = [&](const QColor& leftTop, const QColor& right) {
        VLine(p, x0, y0, y1, leftTop);
        HLine(p, x0, x1, y0, leftTop);
        // Moved down before the right side is drawn, so the top right corner keeps the colour of
        // the top edge.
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
    const int right = x1 - m.displaySideInset + 1;      // exclusive
    const int low = bottom + 1 - m.displayBottomInset;  // exclusive
    const int a = m.displayBevelRings;
    const int b = m.displayFrameRings;
    // A ring's ends are pulled in by d, which cuts the corners. With three rings and a cut of 3, d
    // is 3, 2 and 2 from the outside in. Capping the cut at the number of rings stops it from
    // reaching past them into the window.
    const int c = std::min(m.displayCornerCut, a + b);
    for (int i = 0; i < a + b; ++i) {
        const int d = std::max(i, c - i);
        const bool bevel = i < a;
        // Light at the right and bottom and dark at the top and left, the reverse of the body's
        // own bevel, makes the window look sunk.
        const QColor rightBottom = bevel ? light : Color(slot::kDisplayFrame);
        const QColor topLeft = bevel ? dark : Color(slot::kDisplayFrame);
        HLine(p, left + d, right - 1 - d, low - 1 - i, rightBottom);
        VLine(p, right - 1 - i, top + d, low - 1 - d, rightBottom);
        // Drawn after the right and bottom sides, so where two sides share a corner pixel the top
        // or left colour stays.
        HLine(p, left + d, right - 1 - d, top + i, topLeft);
        VLine(p, left + i, top + d, low - 1 - d, topLeft);
    }
    p.fillRect(QRect(QPoint(left + a + b, top + a + b), QPoint(right - 1 - a - b, low - 1 - a - b)),
               Color(slot::kDisplayBackground));
}

DisplayLine CMainDisplay::ShownLine(int level) const {
    const std::string label = lineCount_ > 1 ? StackLineLabel(level) : std::string();
    return StackLine(level, label, commaRadix_);
}

void CMainDisplay::PaintContent(QPainter& p) {
    for (int i = lineCount_ - 1; i >= 0; --i) {
        // While a number is being entered, level 0 is drawn as a plain number whatever tag the
        // stack holds for it.
        const ValueTag tag = (i == 0 && Entering()) ? kPlainNumber : g_calc.stackTag[static_cast<size_t>(i)];
        DrawValueLine(p, lineRects_[static_cast<size_t>(i)], ShownLine(i), tag);
    }
    DrawStatusStrip(p);
}

void CMainDisplay::DrawStatusStrip(QPainter& p) {
    p.fillRect(statusRect_, Color(slot::kDisplayBackground));
    const qreal scale = Zoom() * devicePixelRatioF();
    // Masks are rendered in device pixels, so they hold for one scale only: zoom 1.5 on a screen
    // of ratio 2 gives 3. The colour is applied when drawing, so a new theme needs no new masks.
    if (scale != maskScale_) {
        indicatorMasks_.clear();
        maskScale_ = scale;
    }
    for (int code : StatusIndicators()) {
        int group = 0;
        int cell = 0;
        if (!FindIndicator(code, group, cell)) continue;
        auto it = indicatorMasks_.find(code);
        if (it == indicatorMasks_.end()) it = indicatorMasks_.insert(code, RenderIndicatorCell(code, scale));
        DrawMask(p, groupRects_[static_cast<size_t>(group)].topLeft(), *it, Color(slot::kIndicators));
    }
}

// Read without a label, so the announced text stays the same when a change of line count adds or
// drops the label.
QString CMainDisplay::XText() const { return QString::fromStdString(LineText(StackLine(0, {}, commaRadix_))); }

// Only what changed is told: a screen reader reads a new name or
// description of the focused object, and a text change of any.
void CMainDisplay::AnnounceResult() {
    update();
    const QString shown = XText();
    if (shown != announcedText_) {
        // The event carries the old text as well as the new, so announcedText_ may be replaced
        // only after it is built.
        QAccessibleTextUpdateEvent text(this, 0, announcedText_, shown);
        QAccessible::updateAccessibility(&text);
        announcedText_ = shown;
        AnnounceDisplayName(*this);
    }
    const QString status = StatusText();
    if (status != announcedStatus_) {
        announcedStatus_ = status;
        AnnounceDisplayDescription(*this);
    }
}

void CMainDisplay::SetStoreWait(const QString& line) {
    storeWait_ = line;
    // Goes through the same comparison as a key press, so setting the same line twice is told
    // once.
    AnnounceResult();
}

QString CMainDisplay::StatusText() const {
    QString status = DisplayStatusText();
    if (storeWait_.isEmpty()) return status;
    return status.isEmpty() ? storeWait_ : status + QStringLiteral(", ") + storeWait_;
}

bool CMainDisplay::HoldsKeyboard() const {
    const QWidget* focused = QApplication::focusWidget();
    // Focus on another child of the window, such as an edit field, does not count, nor does having
    // no focused widget at all.
    return focused && (focused == this || focused == window());
}

void CMainDisplay::AnnounceFocus() {
    if (!HoldsKeyboard()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace tallix
