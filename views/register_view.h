// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every register view shares: a modal dialog of the frame with its
// caption and painted title, OK and Help, a help anchor, rows laid out in
// the panes' logical pixels and scaled with the main window's zoom, the
// view's own keypad whose keys run through the frame's key path, and the
// keyboard: arrows move between rows, Return chooses the focused one.

#include <QDialog>
#include <functional>
#include <string_view>
#include <vector>

#include "frontend/key_codes.h"
#include "frontend/state_view.h"
#include "widgets/dialog_title.h"

class QDialogButtonBox;
class QHBoxLayout;

namespace tallix {

class CDisplayPane;
class CKeyPalette;

// How a view reaches the calculator while it is open.
struct ViewKeyPath {
    // Runs one key as the frame runs a key from a keypad; returns acceptance.
    std::function<bool(FunctionCode)> key;
    // Runs a change the view makes itself as one command, on the newest state
    // of the store (another program may have written while the view was open).
    std::function<void(const std::function<void()>&)> command;
};

// A register shown with a fixed tag.
struct NamedRegister {
    int reg;
    ValueTag tag;
};

struct ViewCaption {
    const char* caption;          // the window's title
    const char* title;            // painted across the top
    std::string_view helpAnchor;  // help_anchor::
};

class CRegisterView : public QDialog {
    Q_OBJECT
public:
    // The handheld's dialog area that the layouts are drawn for.
    static constexpr int kLogicalWidth = 240;
    static constexpr int kLogicalHeight = 268;
    static constexpr int kKeypadHeight = 30;
    // The rows stand at fixed heights: a shorter dialog would put them under the keys.
    static constexpr int kMinimumLogicalWidth = 160;
    static constexpr int kMinimumLogicalHeight = kLogicalHeight;
    // Rows start just below the painted title.
    static constexpr int kTitleBand = kDialogTitleHeight + 1;

    CRegisterView(QWidget* parent, const ViewCaption& caption, qreal zoom, ViewKeyPath keys);

    qreal Zoom() const { return zoom_; }
    // The handheld's dialog area at the main window's zoom, with OK and Help below.
    QSize InitialSize() const;
    QSize MinimumSize() const;
    CKeyPalette* Keypad() const { return keypad_; }
    // The rows in keyboard order, top to bottom.
    const std::vector<CDisplayPane*>& Rows() const { return rows_; }
    void OpenHelp() const;
    // The records were read again (another program wrote to the store): every
    // row shows them.
    virtual void ShowReloadedRecords() { Refresh(rows_); }

protected:
    // Places the rows and controls in a client of the given logical size.
    virtual void LayoutContent(QSize logical) = 0;
    // After a key of the view's keypad: invalidate the rows it can have changed.
    virtual void AfterKey(FunctionCode code) = 0;
    // Return on a focused row; true when the view took it (otherwise Return is OK).
    virtual bool RowChosen(CDisplayPane*) { return false; }
    // Up or Down past the first or last row; true when the view moved on.
    virtual bool MovePastEdge(int) { return false; }
    // Page Up (+1) or Page Down (-1).
    virtual void PageKey(int) {}

    // Runs a key through the frame's key path without the keypad's part.
    bool ExecuteViewKey(FunctionCode code) const { return keys_.key(code); }
    // Makes a change of the view's own as one command (see ViewKeyPath).
    void RunAsCommand(const std::function<void()>& change) const { keys_.command(change); }
    // A one-row keypad of these keys along the bottom of the client.
    void CreateKeypad(std::vector<FunctionCode> codes);
    // Takes a row into the keyboard order (the order of the calls).
    void AddRow(CDisplayPane* row);
    void Place(QWidget* widget, const QRect& logical) const;
    // Repaints rows and tells assistive technology about them.
    void Refresh(const std::vector<CDisplayPane*>& rows);
    // A row above OK and Help, for a view's own buttons.
    QHBoxLayout* BottomBar() const { return bottomBar_; }
    // The row that has the focus when the view opens: the first shown.
    virtual CDisplayPane* InitialRow() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RunKey(FunctionCode code);
    QSize LogicalClient() const;
    void MoveFocus(CDisplayPane* from, int delta);

    QString title_;
    std::string_view helpAnchor_;
    qreal zoom_;
    ViewKeyPath keys_;
    CKeyPalette* keypad_ = nullptr;
    std::vector<CDisplayPane*> rows_;
    QWidget* bottom_;
    QHBoxLayout* bottomBar_;
    QDialogButtonBox* buttons_;
    bool shown_ = false;
};

}  // namespace tallix
