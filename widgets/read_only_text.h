// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text interface of an accessible object whose text a screen reader
// reads but nobody edits: one string, without a caret or a selection. The
// display gives X's line through it, a named list the entry it shows.

#include <QAccessible>
#include <QRect>
#include <QString>

namespace tallix {

class ReadOnlyText : public QAccessibleTextInterface {
public:
    QString text(int start, int end) const override { return WholeText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(WholeText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return TextBounds(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    virtual QString WholeText() const = 0;
    virtual QRect TextBounds() const = 0;
};

}  // namespace tallix
