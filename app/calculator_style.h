// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style: the desktop's own, with the menu bar's overflow
// icon made when it is first drawn. Every menu bar asks its style for that
// icon as it is built, and loading it starts the image-format plugins, while
// it is only shown when the menus do not fit the window: left to the style,
// it would cost every start a few milliseconds before the first paint.

#include <QProxyStyle>

namespace tallix {

class CalculatorStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes the application's style a CalculatorStyle over the current one.
void UseCalculatorStyle();

}  // namespace tallix
