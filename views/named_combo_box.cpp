/*
 * Creates drop-down lists that report their given name and, apart from it, the entry chosen.
 * NewNamedComboBox marks each list with a property, by which NamedComboFactory knows the lists to
 * give a NamedComboAccessible; other combo boxes keep the interface Qt has for them.
 */
#include "views/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace tallix {
namespace {

constexpr const char* kNamedProperty = "tallixNamedList";

class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return list()->accessibleName();
        if (t == QAccessible::Value) return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The entries, for a reader that lists them before the list opens.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares the objects behind the interfaces, so any interface to the list's view is
        // recognised as child 0.
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) list()->showPopup();
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* NamedComboFactory(const QString&, QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    // Null passes the object on to Qt's other factories.
    if (!list || !list->property(kNamedProperty).toBool()) return nullptr;
    return new NamedComboAccessible(list);
}

}  // namespace

QComboBox* NewNamedComboBox(QWidget* parent, const QString& name) {
    // Runs at the first call only, so that one factory serves all the lists.
    static const bool installed = (QAccessible::installFactory(NamedComboFactory), true);
    (void)installed;
    auto* list = new QComboBox(parent);
    // Set before the name, because naming raises an accessibility event on which Qt may already
    // ask the factory and keep the answer.
    list->setProperty(kNamedProperty, true);
    list->setAccessibleName(name);
    return list;
}

}  // namespace tallix
