// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/about_logo.h"

#include <QPainter>
#include <QPainterPath>

#include "panes/pane_fonts.h"

namespace tallix {

namespace {

// The icon's colours: body, display, display text, keys, the tall key.
const QColor kBody(0x2f, 0x3b, 0x4c);
const QColor kScreen(0xc8, 0xd8, 0xb0);
const QColor kScreenText(0x1d, 0x2a, 0x12);
const QColor kKey(0xe8, 0xe8, 0xe8);
const QColor kAccent(0xe0, 0x7a, 0x2e);

// The icon's 64-unit square, drawn with its body's left edge at the origin.
void DrawCalculator(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(0, 2, 52, 60), 7, 7);
    p.setBrush(kScreen);
    p.drawRoundedRect(QRectF(6, 8, 40, 14), 2, 2);
    QFont digits = PaneFont(12, false, true);
    p.setFont(digits);
    p.setPen(kScreenText);
    p.drawText(QRectF(6, 8, 37, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("42."));
    p.setPen(Qt::NoPen);
    p.setBrush(kKey);
    for (const qreal x : {6.0, 20.5}) {
        for (const qreal y : {27.0, 39.0}) p.drawRoundedRect(QRectF(x, y, 11, 8), 2, 2);
        p.drawRoundedRect(QRectF(x, 51, 11, 6), 2, 2);
    }
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(35, 27, 11, 30), 2, 2);
}

}  // namespace

QPixmap TallixLogo(qreal devicePixelRatio) {
    QPixmap logo(QSize(kLogoWidth, kLogoHeight) * devicePixelRatio);
    logo.setDevicePixelRatio(devicePixelRatio);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal scale = kLogoHeight / 64.0;
    p.save();
    p.scale(scale, scale);
    DrawCalculator(p);
    p.restore();

    // The name in the body's colour, underlined in the tall key's.
    const qreal left = 52 * scale + 8;
    const QRectF name(left, 4, kLogoWidth - left, 36);
    p.setFont(PaneFont(36, true, true));
    p.setPen(kBody);
    p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tallix"));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(left + 2, 44, kLogoWidth - left - 6, 5), 2, 2);
    return logo;
}

}  // namespace tallix
