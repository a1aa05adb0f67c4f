// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMenuBar>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

#include "frontend/keyboard_pages.h"
#include "widgets/named_combo_box.h"

namespace tallix {
namespace {

// The list named "Keyboard page" with the current page as its value. In the
// menu bar's corner it is a child of the window, since the menu bar lists
// only its menus.
class PageListAccessible : public NamedComboAccessible {
public:
    explicit PageListAccessible(CPageList* list) : NamedComboAccessible(list) {}

    QAccessibleInterface* parent() const override {
        QWidget* window = list()->window();
        return window != list() && qobject_cast<QMenuBar*>(list()->parentWidget())
                   ? QAccessible::queryAccessibleInterface(window)
                   : QAccessibleWidget::parent();
    }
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
    for (std::string_view name : kPageNames)
        addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// The widest name plus the style's frame and arrow; the height follows the
// toolkit's rule for a list of text entries: one line of the font, at least
// 14 pixels, plus 2, then the style's frame.
QSize CPageList::sizeHint() const {
    if (hint_.isValid()) return hint_;
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (std::string_view name : kPageNames) {
        widest = std::max(
            widest, metrics.horizontalAdvance(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(static_cast<int>(std::ceil(widest)),
                     std::max(static_cast<int>(std::ceil(metrics.height())), 14) + 2);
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
