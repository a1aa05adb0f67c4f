// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-line value window: the building block of the calculator's display
// and of every register-view row. It reads the records when it paints and
// keeps no value of its own except a value line's.

#include <QFont>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "core/value_tags.h"
#include "format/display_text.h"
#include "panes/theme.h"

namespace tallix {

class CDisplayPane : public QWidget {
    Q_OBJECT

public:
    explicit CDisplayPane(QWidget* owner, uint32_t index = 0);

    void ApplyTheme(CTheme* theme);
    void SetClearType(bool on);
    void SetCommaRadix(bool on) { m_commaRadix = on; }
    // Logical pixels to device-independent pixels; the layout stays in logical pixels.
    void SetZoom(qreal zoom);
    qreal Zoom() const { return m_zoom; }
    uint32_t Index() const { return m_index; }
    bool PressedHighlight() const { return m_pressedHighlight; }

    virtual bool IsPressable() const { return m_pressable; }
    // What a row shows now, read from the records: its painted text and its
    // accessible name. Nothing for a pane that is not a single value line.
    virtual std::optional<DisplayLine> Line() const { return std::nullopt; }
    // The logical height of the number font the pane draws its value in.
    int RowHeight() const;

signals:
    // A completed tap: the client width and the pen's x, both logical, and the pane's index.
    void tapped(int clientWidth, int x, uint32_t index);

protected:
    enum FontId { kLargeNumber, kMediumNumber, kSmallNumber, kDateFont, kLabelFont, kFontCount };
    static constexpr std::array<int, kFontCount> kFontHeights = {22, 18, 14, 14, 13};

    virtual void FillBackground(QPainter& p);
    virtual void Relayout() {}
    // Draws what the pane shows over its background: by default its line.
    virtual void PaintContent(QPainter& p);
    // The tag that chooses the line's colour and font.
    virtual ValueTag LineTag() const { return kPlainNumber; }

    // The common text routine: label at the left, number at the right.
    void DrawValueLine(QPainter& p, const QRect& rect, const DisplayLine& line, ValueTag tag);
    void DrawMessage(QPainter& p, const QRect& rect, const QString& text);
    QColor Color(int slot) const;
    QSize LogicalSize() const;
    // Made on first use: finding a font's size loads the typeface at several
    // sizes, and most panes show only one or two of their fonts.
    const QFont& Font(FontId id) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    CTheme* m_theme = nullptr;
    FrameMetrics* m_metrics = nullptr;
    ColorTable* m_colors = nullptr;
    uint32_t m_index;
    bool m_pressable = false;
    bool m_pressedHighlight = false;
    bool m_clearType = false;
    bool m_commaRadix = false;
    bool m_alternateFont = false;
    bool m_listColors = true;
    mutable std::array<std::optional<QFont>, kFontCount> m_fonts;
    FontId m_numberFont = kLargeNumber;
    FontId m_alternateNumberFont = kMediumNumber;
    bool m_tracking = false;
    QString m_fixedLabel;

private:
    void SetHighlight(bool on);
    bool InsideClient(QPointF logical) const;

    qreal m_zoom = 1.0;
};

// Stack level i, labelled "X: " and so on when labels are wanted.
class CStackLine : public CDisplayPane {
    Q_OBJECT
public:
    CStackLine(QWidget* owner, uint32_t level, bool alternateFont, bool labels);
    std::optional<DisplayLine> Line() const override;

protected:
    ValueTag LineTag() const override;
};

// Register i with its own tag, labelled with i mod 10 when labels are wanted.
class CRegisterLine : public CDisplayPane {
    Q_OBJECT
public:
    CRegisterLine(QWidget* owner, uint32_t reg, bool alternateFont, bool labels);
    std::optional<DisplayLine> Line() const override;

protected:
    ValueTag LineTag() const override;
};

// Register i shown with a fixed tag; an "N" follows the payments per year.
class CTaggedRegisterLine : public CDisplayPane {
    Q_OBJECT
public:
    CTaggedRegisterLine(QWidget* owner, uint32_t reg, ValueTag tag, bool alternateFont);
    std::optional<DisplayLine> Line() const override;

protected:
    ValueTag LineTag() const override;

private:
    ValueTag m_tag;
};

// A value the owner sets, with its tag.
class CValueLine : public CDisplayPane {
    Q_OBJECT
public:
    CValueLine(QWidget* owner, ValueTag tag, bool alternateFont);
    void SetValue(double value);
    std::optional<DisplayLine> Line() const override;

protected:
    ValueTag LineTag() const override { return m_tag; }

private:
    ValueTag m_tag;
    double m_value = 0;
};

}  // namespace tallix
