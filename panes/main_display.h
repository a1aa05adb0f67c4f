// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's display: one to four stack lines over a strip of status
// indicators, optionally framed as the top of a drawn calculator body.

#include <QHash>
#include <QImage>
#include <array>

#include "panes/display_pane.h"
#include "panes/status_indicators.h"

namespace tallix {

class CMainDisplay : public CDisplayPane {
    Q_OBJECT

public:
    explicit CMainDisplay(QWidget* owner);

    void ApplySettings(CTheme* theme);
    void SetLineCount(int count);
    void SetFontSize(int size);
    void SetBorderStyle(int style);
    void SetCompact(bool compact);
    // Tells assistive technology what changed in X, the page and the
    // indicators; the frame calls it after every key and command.
    void AnnounceResult();
    // The display stands for the window's keyboard: whether the window holds
    // it, and the report that it does (after a menu, a dialog, an activation).
    bool HoldsKeyboard() const;
    void AnnounceFocus();
    // What the window says of keys waiting for the store ("2 keys wait for
    // the store"), or nothing: read with the indicators, since the display
    // is what a screen reader follows.
    void SetStoreWait(const QString& line);
    // The page, the indicators and the keys waiting, as a screen reader reads them.
    QString StatusText() const;

    int LineCount() const { return m_lineCount; }
    int BorderStyle() const { return m_borderStyle; }
    // The height the display asks for, in logical pixels.
    int LogicalHeight() const;
    QRect LineRect(int level) const { return m_lineRects[static_cast<size_t>(level)]; }
    QRect StatusRect() const { return m_statusRect; }
    QRect IndicatorRect(int group) const { return m_groupRects[static_cast<size_t>(group)]; }
    // What line `level` shows now, read from the records.
    DisplayLine ShownLine(int level) const;
    // X as one row of text, read from the records.
    QString XText() const;

    QSize sizeHint() const override;

protected:
    void FillBackground(QPainter& p) override;
    void Relayout() override;
    void PaintContent(QPainter& p) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ChooseFonts();
    void LayoutLines();
    void LayoutIndicators();
    void DrawCalculatorBorder(QPainter& p);
    void DrawStatusStrip(QPainter& p);
    int LineHeight() const;
    int LineLeading() const;

    int m_lineCount = 1;
    int m_fontSize = 0;
    int m_borderStyle = 1;
    bool m_compact = false;
    std::array<QRect, 4> m_lineRects{};
    QRect m_statusRect;
    std::array<QRect, kIndicatorGroups> m_groupRects{};
    QHash<int, QImage> m_indicatorMasks;
    // What assistive technology was last told, to tell it only changes.
    QString m_announcedText;
    QString m_announcedStatus;
    QString m_storeWait;
    qreal m_maskScale = 0;
};

}  // namespace tallix
