// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/display_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStringList>

#include "core/records.h"
#include "format/status_indicators.h"
#include "layouts/keyboard_layouts.h"
#include "panes/main_display.h"
#include "panes/status_indicators.h"
#include "widgets/read_only_text.h"

namespace tallix {
namespace {

class DisplayAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit DisplayAccessible(CMainDisplay* display) : QAccessibleWidget(display, QAccessible::EditableText) {}
    using ReadOnlyText::text;  // beside the widget's text(Text) below, the text interface's text(start, end)

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Value: return Shown();
        case QAccessible::Description: return Display()->StatusText();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.focusable = true;
        s.focused = Display()->HoldsKeyboard();
        return s;
    }

    // The text interface: the whole of X's line.
    QString WholeText() const override { return Shown(); }
    QRect TextBounds() const override { return rect(); }

private:
    const CMainDisplay* Display() const { return static_cast<const CMainDisplay*>(widget()); }
    QString Shown() const { return Display()->XText(); }
};

QAccessibleInterface* DisplayAccessibleFactory(const QString&, QObject* object) {
    if (auto* display = qobject_cast<CMainDisplay*>(object)) return new DisplayAccessible(display);
    return nullptr;
}

// The toolkit's bridge of this version sends a changed name or description
// with the object itself as the event's value, where the protocol has the
// new text, and a screen reader then has nothing to read. The change also
// goes out as the protocol has it, on the bridge's own connection to the
// accessibility bus (there is none while no assistive technology listens);
// a bridge that sends it right makes this a repeat, which readers skip.
void SendPropertyChange(QAccessibleInterface* face, const QString& property, const QString& value) {
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!face || !bus.isConnected()) return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(face));
    QDBusMessage change = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    change << property << 0 << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariantMap();
    bus.send(change);
}

void Announce(CMainDisplay& display, QAccessible::Event type, QAccessible::Text text, const QString& property) {
    QAccessibleEvent event(&display, type);
    QAccessible::updateAccessibility(&event);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&display);
    if (face) SendPropertyChange(face, property, face->text(text));
}

}  // namespace

void AnnounceDisplayName(CMainDisplay& display) {
    Announce(display, QAccessible::NameChanged, QAccessible::Name, QStringLiteral("accessible-name"));
}

void AnnounceDisplayDescription(CMainDisplay& display) {
    Announce(display, QAccessible::DescriptionChanged, QAccessible::Description,
             QStringLiteral("accessible-description"));
}

void InstallDisplayAccessibility() {
    static const bool installed = (QAccessible::installFactory(DisplayAccessibleFactory), true);
    (void)installed;
}

QString DisplayStatusText() {
    QStringList parts;
    if (ViewMode() == View::Advanced) {
        const std::string_view page = kPageNames[static_cast<size_t>(ShownPage(KeyboardPage()))];
        parts << QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())) + QStringLiteral(" page");
    }
    for (const uint16_t code : StatusIndicators()) {
        const QString name = IndicatorSpokenName(code);
        if (!name.isEmpty()) parts << name;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace tallix
