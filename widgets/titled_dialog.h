// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog that paints its window title as the title band across its top.

#include <QDialog>

namespace tallix {

class CTitledDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tallix
