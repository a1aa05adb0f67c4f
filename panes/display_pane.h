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
    void SetCommaRadix(bool on) { commaRadix_ = on; }
    // Logical pixels to device-independent pixels; the layout stays in logical pixels.
    void SetZoom(qreal zoom);
    qreal Zoom() const { return zoom_; }
    uint32_t Index() const { return index_; }
    bool PressedHighlight() const { return pressedHighlight_; }

    virtual bool IsPressable() const { return pressable_; }
    // What a row shows now, read from the records: its painted text and its
    // accessible name. Nothing for a pane that is not a single value line.
    virtual std::optional<DisplayLine> Line() const { return std::nullopt; }
    // The logical height of the number font the pane draws its value in.
    int RowHeight() const;

signals:
    // A completed tap: the client width and the pen's x, both logical, and the pane's index.
    void Tapped(int clientWidth, int x, uint32_t index);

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

    CTheme* theme_ = nullptr;
    FrameMetrics* metrics_ = nullptr;
    ColorTable* colors_ = nullptr;
    uint32_t index_;
    bool pressable_ = false;
    bool pressedHighlight_ = false;
    bool clearType_ = false;
    bool commaRadix_ = false;
    bool alternateFont_ = false;
    bool listColors_ = true;
    mutable std::array<std::optional<QFont>, kFontCount> fonts_;
    FontId numberFont_ = kLargeNumber;
    FontId alternateNumberFont_ = kMediumNumber;
    bool tracking_ = false;
    QString fixedLabel_;

private:
    void SetHighlight(bool on);
    bool InsideClient(QPointF logical) const;

    qreal zoom_ = 1.0;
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
    ValueTag tag_;
};

// A value the owner sets, with its tag.
class CValueLine : public CDisplayPane {
    Q_OBJECT
public:
    CValueLine(QWidget* owner, ValueTag tag, bool alternateFont);
    void SetValue(double value);
    std::optional<DisplayLine> Line() const override;

protected:
    ValueTag LineTag() const override { return tag_; }

private:
    ValueTag tag_;
    double value_ = 0;
};

}  // namespace tallix
