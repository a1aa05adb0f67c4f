// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page list in the menu bar: the keyboard pages in a drop-down list as
// wide as its longest name, so every page shows whole ("Conversion 1" and
// "Conversion 2" told apart) at every zoom; it follows the menu bar's font.
// The list never takes the keyboard focus: typed keys belong to the
// calculator, and the list changes by mouse, wheel and the frame's arrow keys.

#include <QComboBox>

namespace tallix {

class CPageList : public QComboBox {
    Q_OBJECT

public:
    // The handheld's list width, the narrowest the list gets.
    static constexpr int kMinimumWidth = 90;

    explicit CPageList(QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable QSize hint_;  // measured once per font; the layouts ask for it often
};

}  // namespace tallix
