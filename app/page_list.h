#pragma once
// The page list in the menu bar: the keyboard pages in a drop-down list a
// fixed 90 pixels wide. It gives that width as its size, so the menu bar
// lays the menus out against the room the list really takes (the list's
// entries would ask for more and push "Options" into the overflow menu at
// 100 %), and it does not measure its entries to say so.

#include <QComboBox>

namespace tallix {

class CPageList : public QComboBox {
    Q_OBJECT

public:
    static constexpr int kWidth = 90;

    explicit CPageList(QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable QSize hint_;  // measured once; the layouts ask for it often
};

}  // namespace tallix
