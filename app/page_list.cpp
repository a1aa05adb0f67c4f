#include "app/page_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMenuBar>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

#include "panes/layouts/keyboard_layouts.h"

namespace tallix {
namespace {

// The list as assistive technology sees it: named "Keyboard page" with the
// current page as its value (the toolkit's own list on Linux gives the
// current entry as the name), its entries below it, opened by its action.
// In the menu bar's corner it is a child of the window, since the menu bar
// lists only its menus.
class PageListAccessible : public QAccessibleWidget {
public:
    explicit PageListAccessible(CPageList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return list()->accessibleName();
        if (t == QAccessible::Value) return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override {
        QWidget* window = list()->window();
        return window != list() && qobject_cast<QMenuBar*>(list()->parentWidget())
                   ? QAccessible::queryAccessibleInterface(window)
                   : QAccessibleWidget::parent();
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) list()->showPopup();
    }

private:
    CPageList* list() const { return static_cast<CPageList*>(widget()); }
};

QAccessibleInterface* PageListAccessibleFactory(const QString&, QObject* object) {
    if (auto* list = qobject_cast<CPageList*>(object)) return new PageListAccessible(list);
    return nullptr;
}

}  // namespace

CPageList::CPageList(QWidget* parent) : QComboBox(parent) {
    static const bool registered = (QAccessible::installFactory(PageListAccessibleFactory), true);
    (void)registered;
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Keyboard page"));
    for (std::string_view name : kPageNames) addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// The widest name plus the style's frame and arrow; the height follows the
// toolkit's rule for a list of text entries: one line of the font, at least
// 14 pixels, plus 2, then the style's frame.
QSize CPageList::sizeHint() const {
    if (hint_.isValid()) return hint_;
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (std::string_view name : kPageNames) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(static_cast<int>(std::ceil(widest)), std::max(static_cast<int>(std::ceil(metrics.height())), 14) + 2);
    const QSize framed = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    hint_ = QSize(std::max(kMinimumWidth, framed.width()), framed.height());
    return hint_;
}

QSize CPageList::minimumSizeHint() const { return sizeHint(); }

void CPageList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        hint_ = QSize();
        view()->setFont(font());
        updateGeometry();
    }
    QComboBox::changeEvent(event);
}

}  // namespace tallix
