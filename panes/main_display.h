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

    int LineCount() const { return lineCount_; }
    int BorderStyle() const { return borderStyle_; }
    // The height the display asks for, in logical pixels.
    int LogicalHeight() const;
    QRect LineRect(int level) const { return lineRects_[static_cast<size_t>(level)]; }
    QRect StatusRect() const { return statusRect_; }
    QRect IndicatorRect(int group) const { return groupRects_[static_cast<size_t>(group)]; }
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

    int lineCount_ = 1;
    int fontSize_ = 0;
    int borderStyle_ = 1;
    bool compact_ = false;
    std::array<QRect, 4> lineRects_{};
    QRect statusRect_;
    std::array<QRect, kIndicatorGroups> groupRects_{};
    QHash<int, QImage> indicatorMasks_;
    // What assistive technology was last told, to tell it only changes.
    QString announcedText_;
    QString announcedStatus_;
    QString storeWait_;
    qreal maskScale_ = 0;
};

}  // namespace tallix
