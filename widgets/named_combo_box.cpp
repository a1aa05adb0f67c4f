// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace tallix {
namespace {

// Makes drop-down lists that report a name of their own. NewNamedComboBox installs the factory
// once and marks each new list; when Qt asks for the list's interface, the factory finds the mark
// and returns a NamedComboAccessible, which reads the live list at each call.
constexpr const char* kNamedProperty = "tallixNamedList";

QAccessibleInterface* NamedComboFactory(const QString&, QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    // Unmarked lists are left to Qt's other factories.
    if (!list || !list->property(kNamedProperty).toBool()) return nullptr;
    return new NamedComboAccessible(list);
}

}  // namespace

NamedComboAccessible::NamedComboAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

void* NamedComboAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The text interface is a second base, so the void* must come from this cast.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString NamedComboAccessible::WholeText() const { return list()->currentText(); }

QRect NamedComboAccessible::TextBounds() const { return rect(); }

QString NamedComboAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return list()->accessibleName();
    if (t == QAccessible::Value) return list()->currentText();
    return QAccessibleWidget::text(t);
}

// The entries, for a reader that lists them before the list opens.
int NamedComboAccessible::childCount() const { return 1; }

// The one child is the popup's view, which holds the entries.
QAccessibleInterface* NamedComboAccessible::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int NamedComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Compares the objects behind the interfaces, not the interface pointers.
    return child && child->object() == list()->view() ? 0 : -1;
}

QStringList NamedComboAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

void NamedComboAccessible::doAction(const QString& name) {
    // Both actions open the list; other names do nothing.
    if (name == showMenuAction() || name == pressAction()) list()->showPopup();
}

QComboBox* NamedComboAccessible::list() const { return static_cast<QComboBox*>(widget()); }

QComboBox* NewNamedComboBox(QWidget* parent, const QString& name) {
    static const bool installed = (QAccessible::installFactory(NamedComboFactory), true);
    (void)installed;
    auto* list = new QComboBox(parent);
    // Marked before it is named, since a name change can already make Qt ask for the interface.
    list->setProperty(kNamedProperty, true);
    list->setAccessibleName(name);
    return list;
}

}  // namespace tallix
