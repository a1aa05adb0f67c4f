// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the display at the top, the Basic or Advanced keypad below,
// the page selector, the menu bar, the hardware keys and the clipboard.

#include <QFont>
#include <QMainWindow>
#include <memory>
#include <vector>

#include "frontend/calculator.h"
#include "frontend/frame_host.h"
#include "prefs/settings_host.h"
#include "views/register_view.h"

class QAction;
class QComboBox;
class QLabel;
class QTimer;

namespace tallix {

class CMainDisplay;
class CKeyboardWnd;
class CAdvancedKeypad;
class CBasicKeypad;
class CPageToolbar;
class CTapePanel;
class MessageBoxes;
class StoreWatcher;

class CCalcFrame : public QMainWindow, public SettingsHost, private FrameHost {
    Q_OBJECT
public:
    explicit CCalcFrame(QWidget* parent = nullptr);
    ~CCalcFrame() override;

    QWidget* FormOwner() override { return this; }
    Calculator& Commands() override { return commands_; }
    // How an open register view runs its keys and its own changes: each is
    // a command of its own, since an open form does not hold the store.
    ViewKeyPath KeyPathForViews();
    CMainDisplay* Display() const { return display_; }
    CKeyboardWnd* CurrentKeypad() const { return currentKeypad_; }
    // Each made when its view is first shown; null before.
    CAdvancedKeypad* AdvancedKeypad() const override { return advanced_; }
    CBasicKeypad* BasicKeypad() const { return basic_; }
    CTapePanel* TapePanel() const { return tape_; }
    QAction* TapeAction() const { return tapeAction_; }
    // The line below the keypad that says how many keys wait for the store;
    // hidden while none wait.
    QLabel* StoreWaitLine() const { return storeWait_; }

    // Message boxes go through here, so tests can answer them.
    void SetMessageBoxes(MessageBoxes* boxes);

    void OpenPreferences();
    // Applies the configuration words to the panes again (after a dialog changed them).
    void RefreshAfterSettings() override;
    void SaveWindowSettings();
    // The end of the run: another program's commits are no longer shown.
    void StopWatchingStore();

    double Zoom() const override { return zoom_; }
    // Scales the panes within the window as it is.
    void SetZoom(double zoom);
    // Scales the panes and the window with them (the zoom commands).
    void ZoomWindow(double zoom);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // FrameHost
    void ShowMessage(const FrameMessage& message) override;
    bool Confirm(std::string_view title, std::string_view text) override;
    bool OfferForm(const FrameMessage& message, int form) override;
    void Beep() override;
    void RepaintDisplay(bool showMode) override;
    void PaintNow() override;
    void RefreshKeypad(bool rpn, bool precedence, int shiftLevel) override;
    void ShowPage(int page) override;
    void ShowView(View view) override;
    bool OpenForm(int form) override;
    bool PickDate(DateTimeFields& date) override;
    bool PickTime(DateTimeFields& time) override;
    void ShowStoreWait(size_t waiting, bool refusing) override;
    std::string ClipboardText() override;
    bool ClipboardHasText() override;
    void SetClipboardText(const std::string& text) override;

    // The keypads made so far.
    std::vector<CKeyboardWnd*> Keypads() const;
    CAdvancedKeypad* MadeAdvancedKeypad();
    CBasicKeypad* MadeBasicKeypad();
    void AdoptKeypad(CKeyboardWnd* keypad);
    void CreateMenus();
    void CreatePageSelector();
    void CreatePageToolbar();
    void UpdatePageSelector();
    void ApplyThemeToPanes();
    void LayoutPanes();
    void KeepShiftedLabels();
    void UpdateEditActions();
    void OpenAbout();
    void RestoreWindowSettings();
    void CreateTapePanel();
    void SaveTape();
    void PrintTape();
    // Shows or hides the tape; a user's toggle grows or shrinks the window
    // by the panel rather than squeezing the keypad.
    void ShowTape(bool shown, bool resizeWindow);
    // Beside the keypad, or below it when the window is taller than wide.
    void PlaceTape();
    bool TapeBeside() const;
    // The shown panel's width beside the keypad or height below it; 0 when hidden.
    int TapeExtent() const;
    // The window's room for a panel of that extent, with its separator.
    QSize TapeRoom(int extent) const;
    void ResizeTape(int extent);
    void ChooseFirstSize();
    QSize FirstLogicalClientSize();
    QSize MinimumLogicalClientSize() const;
    void UpdateMinimumSize();
    void ScaleMenus();
    QRect AvailableArea() const;
    QSize WindowSizeFor(QSize client) const;
    void WatchStore();
    // Runs a call of the calculator; when it read another program's state,
    // the open register views show it.
    void ShowingReadsInViews(const std::function<void()>& call);
    void ShowRecordsInViews();
    void QuitUnlessKeysWait();
    // While commands wait for the store: tries it again, often.
    void RetryWaitingKeys();

    Calculator commands_;
    std::unique_ptr<MessageBoxes> ownBoxes_;
    MessageBoxes* boxes_ = nullptr;
    QWidget* client_ = nullptr;
    CMainDisplay* display_ = nullptr;
    CKeyboardWnd* currentKeypad_ = nullptr;
    CAdvancedKeypad* advanced_ = nullptr;
    CBasicKeypad* basic_ = nullptr;
    QComboBox* pageList_ = nullptr;
    CPageToolbar* pageToolbar_ = nullptr;
    QAction* basicAction_ = nullptr;
    QAction* advancedAction_ = nullptr;
    CTapePanel* tape_ = nullptr;
    QAction* tapeAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QLabel* storeWait_ = nullptr;
    QTimer* storeRetry_ = nullptr;
    StoreWatcher* storeWatcher_ = nullptr;
    double zoom_ = 1.0;
    QFont menuFont_;  // the menu bar's font at 100 %
};

}  // namespace tallix
