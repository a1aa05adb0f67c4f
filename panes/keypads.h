// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three keypads: the Advanced view's 7 x 6 keys with page rows and
// merged keys, the Basic view's 5 x 5, and the small palettes of the dialogs.

#include <QHash>
#include <span>
#include <vector>

#include "panes/keyboard_wnd.h"

namespace tallix {

class CAdvancedKeypad : public CKeyboardWnd {
    Q_OBJECT

public:
    explicit CAdvancedKeypad(QWidget* owner);
    // MinimumLogicalSize of one made now.
    static QSize MinimumLogicalSizeInTheme();

    void SetPage(int page);
    int Page() const { return page_; }

    FunctionCode RawCodeAt(int row, int column, int shiftLevel) const override;
    Cell HitTest(int x, int y) const override;
    QRect KeyRect(Cell cell) const override;
    std::vector<Cell> KeyCells() const override;
    void DropCaches() override;

protected:
    void RescanShiftLevels() override;
    void PaintAreas(QPainter& p) override;

private:
    const std::vector<MergedKey>& Merged() const;
    const MergedKey* MergedAt(Cell cell) const;
    QRect MergedRect(const MergedKey& key) const;
    int PageAreaBottom() const;

    int page_ = 0;
    mutable QHash<int, QImage> pageAreas_;
    mutable QHash<int, QImage> commonAreas_;
    mutable QHash<int, std::vector<MergedKey>> merged_;
};

class CBasicKeypad : public CKeyboardWnd {
    Q_OBJECT

public:
    explicit CBasicKeypad(QWidget* owner);
    // MinimumLogicalSize of one made now.
    static QSize MinimumLogicalSizeInTheme();

    FunctionCode RawCodeAt(int row, int column, int shiftLevel) const override;
    void DropCaches() override { areas_.clear(); }

protected:
    void RescanShiftLevels() override;
    void PaintAreas(QPainter& p) override;

private:
    QHash<int, QImage> areas_;
};

class CKeyPalette : public CKeyboardWnd {
    Q_OBJECT

public:
    // A strip of keys in one row or one column, one table for both layers.
    CKeyPalette(QWidget* owner, std::vector<FunctionCode> codes, bool horizontal);
    // Two rows of six keys; a shifted table gives it one shift level.
    CKeyPalette(QWidget* owner, std::vector<FunctionCode> plain, std::vector<FunctionCode> shifted);

    // New tables for a grid, drawn at once.
    void SetTables(std::span<const FunctionCode> plain, std::span<const FunctionCode> shifted);
    // Frames the key of the last tap, for a palette whose taps mark a key.
    void SetMarksLastKey(bool on);

    FunctionCode RawCodeAt(int row, int column, int shiftLevel) const override;
    bool IsMarked(Cell cell) const override { return marksLastKey_ && cell.row != 0 && cell == lastReleased_; }
    void DropCaches() override { areas_.clear(); }

protected:
    void RescanShiftLevels() override;
    void PaintAreas(QPainter& p) override;

private:
    bool marksLastKey_ = false;
    bool horizontal_ = true;
    std::vector<FunctionCode> plain_;
    std::vector<FunctionCode> shifted_;
    bool hasShifted_ = false;
    QHash<int, QImage> areas_;
};

}  // namespace tallix
