// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape_panel.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "frontend/state_view.h"

namespace tallix {

namespace {

// Shows the tape in a docked list that reads each line live from StateView; the model holds only
// the tape revision it last reported. Views learn of a change only when Refresh has the model's
// Follow reset them, so Refresh must run after the tape has changed. The panel joins the list's
// key signals with those of the mouse, the buttons and the context menu. Copying is done here;
// recalling, leaving, saving, printing and clearing are only asked for by signal.
QString LineText(int row) {
    const std::string_view text = StateView().TapeEntryAt(static_cast<size_t>(row)).text;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// ---- model -------------------------------------------------------------------

int CTapeModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a line of the tape, and a line has nothing below it.
    return parent.isValid() ? 0 : static_cast<int>(StateView().TapeSize());
}

QVariant CTapeModel::data(const QModelIndex& index, int role) const {
    // Checked against the live count: until Follow resets the views, they may still ask for a row
    // the tape no longer has.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: return LineText(index.row());
    default: return {};
    }
}

// Compares revisions only, so it cannot tell which lines changed and resets the whole model, which
// also drops the selection. With 7 held, a revision of 7 returns false and leaves the views alone;
// 8 is stored, resets them and returns true.
bool CTapeModel::Follow() {
    const uint64_t revision = StateView().TapeRevision();
    if (revision_ == revision) return false;
    revision_ = revision;
    beginResetModel();
    endResetModel();
    return true;
}

// ---- list --------------------------------------------------------------------

// Ctrl+C copies lines while the list has the keys, not X through the Edit menu.
bool CTapeList::event(QEvent* event) {
    // Qt asks this before it tries the shortcuts. Once accepted, the keys come back as an ordinary
    // key press, and keyPressEvent asks for the copy.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QListView::event(event);
}

void CTapeList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit CopyRequested();
        return;
    }
    // The desktop's keys for a context menu: Recall, Copy and Clear Tape without the mouse.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        OpenMenuAtCurrentLine();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a current line the key is used up all the same and does not reach the
        // calculator.
        if (currentIndex().isValid()) emit RecallRequested(currentIndex().row());
        return;
    case Qt::Key_Escape: emit LeaveRequested(); return;
    // Named one by one: the base class would also take letters and digits, for its search by
    // typing.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: QListView::keyPressEvent(event); return;
    default:
        if (event->matches(QKeySequence::SelectAll)) {
            QListView::keyPressEvent(event);
            return;
        }
        // Not the list's: the calculator's window takes it.
        event->ignore();
    }
}

// Sends the signal a right click sends, so both ways end in ShowContextMenu. The point is in the
// viewport's coordinates, as visualRect gives it.
void CTapeList::OpenMenuAtCurrentLine() {
    const QPoint at = currentIndex().isValid() ? visualRect(currentIndex()).center() : QPoint(0, 0);
    emit customContextMenuRequested(at);
}

// ---- panel -------------------------------------------------------------------

CTapePanel::CTapePanel(QWidget* parent) : QDockWidget("Tape", parent) {
    setObjectName("tapePanel");
    setAccessibleName("Tape");
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setTitleBarWidget(new QWidget(this));

    auto* content = new QWidget(this);
    content->setAccessibleName("Tape panel");
    model_ = new CTapeModel(this);
    list_ = new CTapeList(content);
    list_->setModel(model_);
    list_->setAccessibleName("Tape lines");
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setFocusPolicy(Qt::StrongFocus);

    copy_ = new QPushButton("Copy", content);
    copy_->setAccessibleName("Copy Tape");
    clear_ = new QPushButton("Clear Tape", content);
    clear_->setAccessibleName("Clear Tape");
    // The list is the panel's one stop for the keyboard (its menu copies and
    // clears too): a focused button would take Space for itself, and Escape
    // there would not hand the keys back to the calculator.
    for (QPushButton* button : {copy_, clear_}) button->setFocusPolicy(Qt::NoFocus);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(clear_);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    setWidget(content);

    connect(list_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RecallRequested(index.row()); });
    connect(list_, &CTapeList::RecallRequested, this, &CTapePanel::RecallRequested);
    connect(list_, &CTapeList::LeaveRequested, this, &CTapePanel::LeaveRequested);
    connect(list_, &CTapeList::CopyRequested, this, &CTapePanel::CopyToClipboard);
    connect(list_, &QWidget::customContextMenuRequested, this, &CTapePanel::ShowContextMenu);
    connect(copy_, &QPushButton::clicked, this, &CTapePanel::CopyToClipboard);
    connect(clear_, &QPushButton::clicked, this, &CTapePanel::ClearRequested);
    Refresh();
}

// Scrolls only when the revision moved, so a key that leaves the tape alone does not pull the user
// away from older lines.
void CTapePanel::Refresh() {
    if (model_->Follow()) list_->scrollToBottom();
}

QString CTapePanel::SelectedText() const {
    QList<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes()) rows << index.row();
    if (rows.isEmpty()) {
        for (int row = 0; row < model_->rowCount(); ++row) rows << row;
    }
    // The selection comes in no fixed order by row; rows 7, 2 and 5 are copied as 2, 5 and 7, the
    // tape's order.
    std::sort(rows.begin(), rows.end());
    QString text;
    for (int row : rows) text += LineText(row) + '\n';
    return text;
}

void CTapePanel::CopyToClipboard() {
    // An empty tape leaves the clipboard as it was instead of emptying it.
    if (model_->rowCount() > 0) QApplication::clipboard()->setText(SelectedText());
}

void CTapePanel::ShowContextMenu(const QPoint& at) {
    QMenu menu(this);
    const QModelIndex index = list_->indexAt(at);
    QAction* recall = menu.addAction("Recall");
    // Off when the menu opened on empty space: the action would pass on row -1.
    recall->setEnabled(index.isValid());
    connect(recall, &QAction::triggered, this, [this, index] { emit RecallRequested(index.row()); });
    menu.addAction("Copy", this, &CTapePanel::CopyToClipboard);
    menu.addAction("Save Tape As...", this, &CTapePanel::SaveRequested);
    menu.addAction("Print Tape...", this, &CTapePanel::PrintRequested);
    menu.addSeparator();
    menu.addAction("Clear Tape", this, &CTapePanel::ClearRequested);
    menu.exec(list_->viewport()->mapToGlobal(at));
}

}  // namespace tallix
