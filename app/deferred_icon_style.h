#pragma once
// The application's style, with the menu bar's overflow icon made when it is
// first drawn. Every menu bar asks its style for that icon as it is built,
// and loading it starts the image-format plugins, while it is only shown when
// the menus do not fit the window: left to the style, it would cost every
// start of the calculator a few milliseconds before its first paint.

#include <QProxyStyle>

namespace tallix {

class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes the application's style a DeferredIconStyle over the current one.
void UseDeferredIconStyle();

}  // namespace tallix
