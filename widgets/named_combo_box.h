// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list that assistive technology knows by its own name, with the
// entry chosen as its value. The toolkit's own list on Linux gives the entry
// chosen as the name, so that two lists showing "0" read alike, and a list
// that shows a number reads as nothing but that number.

#include <QAccessibleWidget>
#include <QString>

#include "widgets/read_only_text.h"

class QComboBox;
class QWidget;

namespace tallix {

QComboBox* NewNamedComboBox(QWidget* parent, const QString& name);

// The list as assistive technology sees it: its accessible name as the name,
// the entry chosen as the value and as its text (which a screen reader says
// after the name when the list takes the focus), its entries below it,
// opened by its action.
class NamedComboAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit NamedComboAccessible(QComboBox* list);
    using ReadOnlyText::text;  // beside the widget's text(Text) below, the text interface's text(start, end)

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

protected:
    QComboBox* list() const;
    QString WholeText() const override;
    QRect TextBounds() const override;
};

}  // namespace tallix
