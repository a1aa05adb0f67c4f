// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusFrame>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include "app/calc_frame.h"
#include "app/page_list.h"
#include "panes/main_display.h"

namespace tallix {
namespace {

// The child widgets a screen reader meets: shown ones only, without the
// windows and menus that the toolkit lists elsewhere.
QList<QWidget*> ShownChildren(const QWidget* parent) {
    QList<QWidget*> shown;
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow() || widget->isHidden()) continue;
        if (qobject_cast<QMenu*>(widget) || qobject_cast<QFocusFrame*>(widget)) continue;
        if (widget->objectName().startsWith(QLatin1String("qt_"))) continue;
        shown << widget;
    }
    return shown;
}

QAccessibleInterface* ChildAt(const QList<QWidget*>& children, int index) {
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int IndexIn(const QList<QWidget*>& children, const QAccessibleInterface* child) {
    return child ? static_cast<int>(children.indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

// A widget whose accessible children are a list of widgets.
class ListedChildrenAccessible : public QAccessibleWidget {
public:
    ListedChildrenAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override { return ChildAt(Children(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return IndexIn(Children(), child); }

protected:
    virtual QList<QWidget*> Children() const { return ShownChildren(widget()); }
};

// The window: its menu bar, then the page list shown in the bar's corner,
// then the client area and the tape. The display has the focus the window holds.
class FrameAccessible : public ListedChildrenAccessible {
public:
    explicit FrameAccessible(CCalcFrame* frame) : ListedChildrenAccessible(frame, QAccessible::Window) {}

    QAccessibleInterface* focusChild() const override {
        CMainDisplay* display = Frame()->Display();
        return display && display->HoldsKeyboard() ? QAccessible::queryAccessibleInterface(display) : nullptr;
    }
    // The display is the focused object, not the window around it.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }

protected:
    QList<QWidget*> Children() const override {
        QList<QWidget*> children = ShownChildren(widget());
        QWidget* list = Frame()->menuBar()->cornerWidget();
        if (list && !list->isHidden()) children.insert(children.indexOf(Frame()->menuBar()) + 1, list);
        return children;
    }

private:
    CCalcFrame* Frame() const { return static_cast<CCalcFrame*>(widget()); }
};

// The application lists its windows that are shown, not the closed dialogs
// that still exist.
class ApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override { return static_cast<int>(Windows().size()); }
    QAccessibleInterface* child(int index) const override { return ChildAt(Windows(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return IndexIn(Windows(), child); }

private:
    static QList<QWidget*> Windows() {
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip &&
                window->windowType() != Qt::Desktop) {
                shown << window;
            }
        }
        return shown;
    }
};

QAccessibleInterface* FrameAccessibleFactory(const QString&, QObject* object) {
    if (object == qApp) return new ApplicationAccessible;
    if (auto* frame = qobject_cast<CCalcFrame*>(object)) return new FrameAccessible(frame);
    auto* widget = qobject_cast<QWidget*>(object);
    auto* frame = widget ? qobject_cast<CCalcFrame*>(widget->parentWidget()) : nullptr;
    if (frame && frame->centralWidget() == widget) return new ListedChildrenAccessible(widget, QAccessible::Client);
    return nullptr;
}

}  // namespace

void InstallFrameAccessibility() {
    static const bool installed = (QAccessible::installFactory(FrameAccessibleFactory), true);
    (void)installed;
}

}  // namespace tallix
