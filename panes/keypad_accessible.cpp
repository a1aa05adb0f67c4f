// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/keypad_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "panes/key_labels.h"
#include "panes/keyboard_wnd.h"

namespace tallix {
namespace {

// A key's place among the keypad's accessible children; -1 for none.
int ChildIndexOf(const CKeyboardWnd& pad, Cell cell) {
    // The index is a position in the list KeyCells returns now. KeypadAccessible::child reads the
    // same list, so both must keep its order for an event to name the right child.
    const std::vector<Cell> cells = pad.KeyCells();
    const auto it = std::find(cells.begin(), cells.end(), cell);
    return it == cells.end() ? -1 : static_cast<int>(it - cells.begin());
}

// Sends an event for the keypad widget with the key given as a child index. A cell that is not in
// the list, such as the covered part of a merged key, is dropped silently.
void Announce(CKeyboardWnd& pad, Cell cell, QAccessible::Event type) {
    const int index = ChildIndexOf(pad, cell);
    if (index < 0) return;
    QAccessibleEvent event(&pad, type);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// Presents one key as a button without copying anything but its cell: each answer is asked of the
// keypad at the time, so it follows the page and shift level shown. KeypadAccessible::child
// creates and registers these, and its destructor deletes them.
class KeyAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    KeyAccessible(CKeyboardWnd* pad, Cell cell) : pad_(pad), cell_(cell) {}

    // The QPointer turns null when the keypad is destroyed, which a client still holding this
    // interface can outlive; the methods below test it for the same reason.
    bool isValid() const override { return !pad_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return pad_ ? pad_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(pad_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override {
        if (!pad_) return {};
        const FunctionCode code = pad_->CodeAt(cell_.row, cell_.column, pad_->ShiftLevelShown());
        // Keys without a function would all be called alike: their place tells them apart.
        if (t == QAccessible::Name && code == kNoFunction) {
            return QStringLiteral("%1, row %2, column %3").arg(SpokenName(code)).arg(cell_.row).arg(cell_.column);
        }
        if (t == QAccessible::Name) return SpokenName(code);
        if (t == QAccessible::Description) return pad_->KeyDescription(cell_);
        return {};
    }

    QRect rect() const override {
        if (!pad_) return {};
        // KeyRect is in logical pixels, so it is scaled by the zoom before mapping to the screen.
        // Rounding goes outwards: at zoom 1.5 a key at (11, 3) of 21 x 15 becomes (16, 4) of 32 x
        // 23.
        const QRect r = pad_->KeyRect(cell_);
        const qreal z = pad_->Zoom();
        const QRect device = QRectF(QPointF(r.topLeft()) * z, QSizeF(r.size()) * z).toAlignedRect();
        return QRect(pad_->mapToGlobal(device.topLeft()), device.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!pad_) return s;
        s.invisible = !pad_->isVisible();
        s.pressed = pad_->PressedCellShown() == cell_;
        s.focusable = pad_->focusPolicy() != Qt::NoFocus;
        s.focused = pad_->hasFocus() && pad_->FocusCell() == cell_;
        // Both flags follow the mark, so an unmarked key is a plain button and not an unticked
        // toggle.
        s.checkable = s.checked = pad_->IsMarked(cell_);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the action base lies at another address than the first base, and a
        // void pointer cannot be adjusted later.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (pad_ && name == pressAction()) pad_->PressKey(cell_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CKeyboardWnd> pad_;
    Cell cell_;
};

// Creates its children on demand and finds them by index in the current KeyCells list, since
// merged keys can change that list while the keypad lives.
class KeypadAccessible : public QAccessibleWidget {
public:
    explicit KeypadAccessible(CKeyboardWnd* pad) : QAccessibleWidget(pad, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(Pad()->KeyCells().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<Cell> cells = Pad()->KeyCells();
        if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
        const Cell cell = cells[static_cast<size_t>(index)];
        // Cached by cell and not by index, so a key keeps its interface when the list shifts. Row
        // 2, column 3 gives 131; the keys are unique while columns stay below 64.
        const int key = cell.row * 64 + cell.column;
        auto it = ids_.find(key);
        if (it == ids_.end()) {
            it = ids_.insert(key, QAccessible::registerAccessibleInterface(new KeyAccessible(Pad(), cell)));
        }
        return QAccessible::accessibleInterface(*it);
    }

    QAccessibleInterface* focusChild() const override {
        // The keypad remembers a focus cell even without the focus, so that must be ruled out
        // first.
        if (!Pad()->hasFocus()) return nullptr;
        const int index = ChildIndexOf(*Pad(), Pad()->FocusCell());
        return index < 0 ? nullptr : child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            // Comparing pointers works because child() returns the same registered object for a
            // cell each time; it also creates those not asked for yet.
            if (this->child(i) == child) return i;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The reverse of KeyAccessible::rect: screen to widget pixels, then divided by the zoom to
        // the logical pixels HitTest expects.
        const QPoint local = Pad()->mapFromGlobal(QPoint(x, y));
        const Cell cell =
            Pad()->HitTest(static_cast<int>(local.x() / Pad()->Zoom()), static_cast<int>(local.y() / Pad()->Zoom()));
        const std::vector<Cell> cells = Pad()->KeyCells();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == cell) return child(static_cast<int>(i));
        }
        return nullptr;
    }

    ~KeypadAccessible() override {
        // The children are registered by id and are not QObjects, so nothing else would remove
        // them together with the keypad.
        for (QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
    }

private:
    // The unchecked cast relies on the constructor, which takes nothing but a CKeyboardWnd.
    CKeyboardWnd* Pad() const { return static_cast<CKeyboardWnd*>(widget()); }
    mutable QHash<int, QAccessible::Id> ids_;
};

}  // namespace

QAccessibleInterface* KeypadAccessibleFactory(const QString&, QObject* object) {
    // Null for other objects lets Qt go on to its other factories.
    if (auto* pad = qobject_cast<CKeyboardWnd*>(object)) return new KeypadAccessible(pad);
    return nullptr;
}

void AnnounceKeyFocus(CKeyboardWnd& pad, Cell cell) { Announce(pad, cell, QAccessible::Focus); }
void AnnounceKeyChange(CKeyboardWnd& pad, Cell cell) { Announce(pad, cell, QAccessible::NameChanged); }

void InstallKeypadAccessibility() {
    // The static's initialiser runs once, so later keypads do not install the factory again.
    static const bool installed = (QAccessible::installFactory(KeypadAccessibleFactory), true);
    (void)installed;
}

}  // namespace tallix
