// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/row_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "frontend/state_view.h"
#include "panes/display_pane.h"
#include "panes/main_display.h"

namespace tallix {

namespace {

// Gives assistive technology the current text of a register row. Once installed with Qt, the
// factory wraps a display pane in an interface that asks the pane for its line on each query, and
// a name-change event prompts clients to query again.
class RowAccessible : public QAccessibleWidget {
public:
    explicit RowAccessible(CDisplayPane* row) : QAccessibleWidget(row, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto line = static_cast<const CDisplayPane*>(widget())->Line();
        // A pane without a line falls back to the widget's own texts.
        if (!line) return QAccessibleWidget::text(t);
        if (t == QAccessible::Name) return QString::fromStdString(LineText(*line));
        if (t == QAccessible::Value) return QString::fromStdString(line->number);
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* RowAccessibleFactory(const QString&, QObject* object) {
    // Null lets Qt go on to other factories, so other widgets keep their usual interface.
    auto* row = qobject_cast<CDisplayPane*>(object);
    // The main display describes itself.
    if (!row || qobject_cast<CMainDisplay*>(object)) return nullptr;
    return new RowAccessible(row);
}

}  // namespace

void InstallRowAccessibility() {
    // A static's initializer runs once, so later calls add no second factory.
    static const bool installed = (QAccessible::installFactory(RowAccessibleFactory), true);
    (void)installed;
}

void AnnounceRowChange(QWidget* row) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(row, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tallix
