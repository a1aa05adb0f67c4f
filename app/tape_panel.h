// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tape panel: the tape's lines beside the keypad (below it in a window
// taller than wide), newest at the bottom. A line's result is recalled into X
// by double-click or Return; lines are copied as text; the tape is saved,
// printed and cleared.
// The panel keeps no copy of the lines: its model reads the tape when asked.

#include <QAbstractListModel>
#include <QDockWidget>
#include <QListView>

class QPushButton;

namespace tallix {

class CTapeModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Tells the views that the tape changed, if it did.
    bool Follow();

private:
    quint64 revision_ = ~quint64{0};
};

// Keys a list does not need (digits, operators) go on to the calculator.
class CTapeList : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

signals:
    void RecallRequested(int row);
    void LeaveRequested();
    void CopyRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenMenuAtCurrentLine();
};

class CTapePanel : public QDockWidget {
    Q_OBJECT
public:
    explicit CTapePanel(QWidget* parent = nullptr);

    CTapeList* List() const { return list_; }
    // Brings the panel up to date after a key and shows the newest line.
    void Refresh();
    // The selected lines, or the whole tape when none is selected, one a line.
    QString SelectedText() const;
    void CopyToClipboard();

signals:
    void RecallRequested(int row);
    void LeaveRequested();
    void ClearRequested();
    void SaveRequested();
    void PrintRequested();

private:
    void ShowContextMenu(const QPoint& at);

    CTapeModel* model_ = nullptr;
    CTapeList* list_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* clear_ = nullptr;
};

}  // namespace tallix
