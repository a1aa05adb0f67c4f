// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/calendar_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QHash>
#include <QLocale>
#include <QToolButton>

namespace tallix {
namespace {

// Gives the table of days in a QCalendarWidget its own accessibility tree, in which each day is
// named by its full date. NameCalendarParts installs DaysFactory and marks the day view with this
// property; when Qt then asks for the view's interface, the factory answers with a DaysAccessible,
// which creates a DayCellAccessible for a cell when it is first asked for. A cell stores only its
// row and column and works out its date from the model and the month shown at each query, so
// turning the month needs no new cells.
constexpr const char* kDaysProperty = "tallixCalendarDays";
constexpr int kHeaderRow = 0;

// Climbs through all the parents, since the view need not be a direct child of the calendar. Null
// when no calendar is found, which CellDate turns into an invalid date.
QCalendarWidget* CalendarOf(const QAbstractItemView* days) {
    for (QObject* up = days->parent(); up; up = up->parent()) {
        if (auto* calendar = qobject_cast<QCalendarWidget*>(up)) return calendar;
    }
    return nullptr;
}

// The date a cell shows: its day number in the month shown, or in the month
// before (in the first rows) or after (in the last).
QDate CellDate(const QAbstractItemView& days, const QModelIndex& cell) {
    const QCalendarWidget* calendar = CalendarOf(&days);
    const int day = cell.data(Qt::DisplayRole).toInt();
    // Text that is not a number, such as the name of a week day, converts to 0 and ends here.
    if (!calendar || day <= 0) return {};
    // Starting from the 1st leaves addMonths no day to shorten to the length of the other month.
    QDate month(calendar->yearShown(), calendar->monthShown(), 1);
    const int rows = days.model()->rowCount();
    constexpr int kMonthMiddle = 15;
    // A number above 15 in the rows up to 2 can't belong to the month shown, nor can one below 15
    // in the last three. With seven rows and January 2027 shown, a 28 in row 1 becomes 28 December
    // 2026 and a 5 in row 6 becomes 5 February 2027. A 15 passes neither test and stays in the
    // month shown.
    if (cell.row() <= 2 && day > kMonthMiddle) month = month.addMonths(-1);
    if (cell.row() >= rows - 3 && day < kMonthMiddle) month = month.addMonths(1);
    return QDate(month.year(), month.month(), day);
}

// One cell of the table, header cells included. It has no QObject behind it, so Qt can't find it
// through an object: DaysAccessible has to register it and delete it by its id. The guarded
// pointer to the view turns null when the view is destroyed, and the cell then reports itself
// invalid.
class DayCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    DayCellAccessible(QAbstractItemView* days, int row, int column) : days_(days), row_(row), column_(column) {}

    bool isValid() const override { return days_ && Index().isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return days_ ? days_->window()->windowHandle() : nullptr; }
    // Asks Qt for the view's interface instead of storing a pointer to it; a marked view is
    // answered with its DaysAccessible.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(days_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override {
        return row_ == kHeaderRow ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        if (row_ == kHeaderRow) return Index().data(Qt::DisplayRole).toString();
        const QDate date = CellDate(*days_, Index());
        return date.isValid() ? QLocale().toString(date, QLocale::LongFormat) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // visualRect counts from the viewport's corner, while accessibility wants screen
        // coordinates.
        const QRect r = days_->visualRect(Index());
        return QRect(days_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (row_ == kHeaderRow || !isValid()) return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // The view as a whole holds the keyboard focus, so the selected day stands for the focused
        // one while it does.
        s.focused = s.selected && days_->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*: the table cell part is the second
        // base, and its address differs from that of the object's start.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // Compares full dates and not day numbers, so of two cells that both show 30 only the one in
    // the selected month counts as selected.
    bool isSelected() const override {
        const QCalendarWidget* calendar = days_ ? CalendarOf(days_) : nullptr;
        return calendar && row_ != kHeaderRow && CellDate(*days_, Index()) == calendar->selectedDate();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Made afresh at each use, since a stored QModelIndex may go stale when the model changes.
    QModelIndex Index() const { return days_ ? days_->model()->index(row_, column_) : QModelIndex(); }

    QPointer<QAbstractItemView> days_;
    int row_;
    int column_;
};

// The table of days: one child per cell, row by row, as the view counts
// them when it tells of a new current day.
class DaysAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit DaysAccessible(QAbstractItemView* days) : QAccessibleWidget(days, QAccessible::Table) {}
    ~DaysAccessible() override {
        // Registered cells belong to Qt's accessibility cache, which keeps them until they are
        // deleted by id; without this they would outlive the table.
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The header row counts too, so with seven columns children 0 to 6 are the week days and child
    // 9 is row 1, column 2 (9 / 7 and 9 % 7).
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Searches only the cells created so far, as a cell that was never handed out can't be
        // asked about. The key under which cellAt stores a cell is also its child index.
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        }
        return -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        const int key = row * columnCount() + column;
        if (const auto found = cells_.constFind(key); found != cells_.cend()) {
            return QAccessible::accessibleInterface(found.value());
        }
        auto* cell = new DayCellAccessible(Days(), row, column);
        // Registering passes the ownership of the cell to Qt and returns the id kept here. Later
        // calls for the same place get the same cell back, so its identity holds for a screen
        // reader.
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> selected;
        // Asks for every cell through child(), so the first call creates all those that don't
        // exist yet.
        for (int i = 0; i < childCount(); ++i) {
            auto* cell = child(i);
            if (cell->state().selected) selected << cell;
        }
        return selected;
    }
    QString columnDescription(int column) const override {
        return Days()->model()->index(kHeaderRow, column).data().toString();
    }
    QString rowDescription(int) const override { return {}; }
    // Whole rows and columns are reported as not selected, and requests to select them are
    // refused: the calendar's selection is a date.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Days()->model()->columnCount(); }
    int rowCount() const override { return Days()->model()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor takes nothing but a QAbstractItemView.
    QAbstractItemView* Days() const { return static_cast<QAbstractItemView*>(widget()); }

    // Child index to interface id. Mutable because cellAt is const by Qt's interface and yet adds
    // cells as they are asked for.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Qt offers every object that needs an interface to the factories. Null leaves it to the others,
// so item views without the mark keep their usual interface.
QAccessibleInterface* DaysFactory(const QString&, QObject* object) {
    auto* days = qobject_cast<QAbstractItemView*>(object);
    if (!days || !days->property(kDaysProperty).toBool()) return nullptr;
    return new DaysAccessible(days);
}

struct NamedButton {
    const char* objectName;  // the toolkit's own name for the part
    const char* name;
};

constexpr NamedButton kNavigation[] = {
    {"qt_calendar_prevmonth", "Previous month"},
    {"qt_calendar_nextmonth", "Next month"},
    {"qt_calendar_monthbutton", "Month"},
    {"qt_calendar_yearbutton", "Year"},
};

}  // namespace

void NameCalendarParts(QCalendarWidget& calendar) {
    // The static's initializer runs once in the process, so the factory is installed a single time
    // however many calendars are named.
    static const bool installed = (QAccessible::installFactory(DaysFactory), true);
    (void)installed;
    for (const NamedButton& part : kNavigation) {
        // A button that isn't found under its name is passed over and keeps the name it has.
        if (auto* button = calendar.findChild<QToolButton*>(QLatin1String(part.objectName))) {
            button->setAccessibleName(QString::fromLatin1(part.name));
        }
    }
    if (auto* days = calendar.findChild<QAbstractItemView*>()) {
        // Marked before it is named: setAccessibleName raises an accessibility event, on which Qt
        // may already fetch the interface and keep it, and the factory turns down an unmarked
        // view.
        days->setProperty(kDaysProperty, true);
        days->setAccessibleName(QStringLiteral("Days"));
    }
}

}  // namespace tallix
