// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calculator_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyleFactory>
#include <optional>

namespace tallix {
namespace {

// Answers requests for the two toolbar extension icons with a placeholder and passes every other
// standard icon to the base style. The placeholder's drawing and size calls go through Loaded(),
// which fetches the real icon once and keeps it. UseCalculatorStyle() puts this in place and needs
// the application object to exist, since it reads and replaces the application's style.
bool IsDeferred(QStyle::StandardPixmap icon) {
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton || icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

// Stands for the style's icon and asks the style for it on first use. The
// style is looked up then, not kept, so a later change of style is followed.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(QStyle::StandardPixmap icon) : icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }
    // Answered without Loaded(), because a mere check for an icon would otherwise fetch it before
    // anything is drawn.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("tallix-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Loaded() {
        if (!loaded_) {
            QStyle* style = QApplication::style();
            // The application's style is normally the proxy that handed out this engine. Asking it
            // again would return another deferred icon, whose own load would do the same without
            // end, so the question goes to the style beneath.
            if (auto* deferred = qobject_cast<QProxyStyle*>(style)) style = deferred->baseStyle();
            loaded_ = style->standardIcon(icon_);
        }
        return *loaded_;
    }

    QStyle::StandardPixmap icon_;
    std::optional<QIcon> loaded_;
};

}  // namespace

QIcon CalculatorStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    // QIcon takes ownership of the engine. The option and widget are not passed on, since they may
    // be gone by the time the icon loads.
    if (IsDeferred(icon)) return QIcon(new DeferredIconEngine(icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void UseCalculatorStyle() {
    // A second call changes nothing, so proxies do not stack up.
    if (qobject_cast<CalculatorStyle*>(QApplication::style())) return;
    // The base is a fresh style created by name: setStyle() deletes the old one, so wrapping that
    // object would leave the proxy with a dangling base.
    QApplication::setStyle(new CalculatorStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace tallix
