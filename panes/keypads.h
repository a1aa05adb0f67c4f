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
    int Page() const { return m_page; }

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

    int m_page = 0;
    mutable QHash<int, QImage> m_pageAreas;
    mutable QHash<int, QImage> m_commonAreas;
    mutable QHash<int, std::vector<MergedKey>> m_merged;
};

class CBasicKeypad : public CKeyboardWnd {
    Q_OBJECT

public:
    explicit CBasicKeypad(QWidget* owner);
    // MinimumLogicalSize of one made now.
    static QSize MinimumLogicalSizeInTheme();

    FunctionCode RawCodeAt(int row, int column, int shiftLevel) const override;
    void DropCaches() override { m_areas.clear(); }

protected:
    void RescanShiftLevels() override;
    void PaintAreas(QPainter& p) override;

private:
    QHash<int, QImage> m_areas;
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
    bool IsMarked(Cell cell) const override { return m_marksLastKey && cell.row != 0 && cell == m_lastReleased; }
    void DropCaches() override { m_areas.clear(); }

protected:
    void RescanShiftLevels() override;
    void PaintAreas(QPainter& p) override;

private:
    bool m_marksLastKey = false;
    bool m_horizontal = true;
    std::vector<FunctionCode> m_plain;
    std::vector<FunctionCode> m_shifted;
    bool m_hasShifted = false;
    QHash<int, QImage> m_areas;
};

}  // namespace tallix
