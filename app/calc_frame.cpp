// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calc_frame.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>

#include "app/focus_return.h"
#include "app/frame_accessible.h"
#include "app/key_events.h"
#include "app/message_boxes.h"
#include "app/page_list.h"
#include "app/page_toolbar.h"
#include "app/store_watcher.h"
#include "app/tape_panel.h"
#include "app/tape_print_module.h"
#include "app/tape_saving.h"
#include "frontend/help_anchors.h"
#include "panes/keypads.h"
#include "panes/main_display.h"
#include "panes/theme.h"
#include "prefs/about_dialog.h"
#include "prefs/open_customize_keyboard.h"
#include "prefs/open_preferences.h"
#include "views/enter_date_dialog.h"
#include "views/enter_time_dialog.h"
#include "views/register_views.h"
#include "widgets/help_viewer.h"

namespace tallix {

namespace {

constexpr double kZoomStep = 0.25;
// The handheld's client area that the panes' logical pixels were drawn for.
constexpr int kLogicalClientWidth = 240;
constexpr int kLogicalClientHeight = 268;
constexpr double kMinZoom = 1.0;
constexpr double kMaxZoom = 4.0;
// While keys wait for another program to let go of the store, they run this
// soon after it does.
constexpr int kStoreRetryIntervalMs = 50;
constexpr const char* kTitle = "Tallix";
constexpr const char* kWaitingTitle = "Tallix (waiting for the store)";
// The tape's first width, as a share of the keypad's.
constexpr double kTapeWidthShare = 0.75;

bool FitsIn(QSize window, QSize area) { return window.width() <= area.width() && window.height() <= area.height(); }

// Keys pressed in a view run as keypad keys do, but a second prefix key
// goes to the engine: the User Registers view is already open. A constant
// chosen in a view reaches X without a key, so the display is repainted.
template <int Form>
void OpenRegisterView(CCalcFrame& frame) {
    const auto view = MakeRegisterView(Form, &frame, frame.Zoom(), frame.KeyPathForViews());
    view->exec();
    frame.Display()->update();
    frame.Display()->AnnounceResult();
}

// The forms that exist, by form number. A form without a row keeps its
// commands disabled, and the taps and keys that would open it do nothing.
struct FormOpener {
    int form;
    void (*open)(CCalcFrame& frame);
    // The command that opens it, for a message that offers the form.
    const char* command = nullptr;
};
constexpr FormOpener kFormOpeners[] = {
    {form::kPreferences, [](CCalcFrame& frame) { RunPreferences(frame); }},
    {form::kCustomizeKeyboard, [](CCalcFrame& frame) { RunCustomizeKeyboard(frame); }, "&Keyboard..."},
    {form::kStack, OpenRegisterView<form::kStack>},
    {form::kUserRegisters, OpenRegisterView<form::kUserRegisters>},
    {form::kConstants, OpenRegisterView<form::kConstants>},
    {form::kTvm, OpenRegisterView<form::kTvm>},
    {form::kAmortization, OpenRegisterView<form::kAmortization>},
    {form::kCashFlow, OpenRegisterView<form::kCashFlow>},
    {form::kStatistical, OpenRegisterView<form::kStatistical>},
};

const FormOpener* FindFormOpener(int form) {
    for (const FormOpener& opener : kFormOpeners) {
        if (opener.form == form) return &opener;
    }
    return nullptr;
}

bool FormExists(int form) { return FindFormOpener(form) != nullptr; }

}  // namespace

CCalcFrame::CCalcFrame(QWidget* parent)
    : QMainWindow(parent),
      commands_(*this),
      ownBoxes_(std::make_unique<DesktopMessageBoxes>()),
      boxes_(ownBoxes_.get()) {
    InstallFrameAccessibility();
    setWindowTitle(kTitle);
    client_ = new QWidget(this);
    setCentralWidget(client_);

    CreateMenus();
    SelectTheme(commands_.State().Theme());
    ApplyTheme(*CurrentTheme());

    display_ = new CMainDisplay(client_);
    display_->SetCompact(true);
    connect(display_, &CDisplayPane::Tapped, this,
            [this](int clientWidth, int x, uint32_t) { commands_.DisplayTap(x, clientWidth); });
    CreatePageSelector();
    ApplyThemeToPanes();
    // Also the shift plane that was active when the state was saved.
    commands_.ShowLoadedState();
    UpdateEditActions();
    menuFont_ = menuBar()->font();
    RestoreWindowSettings();
    WatchStore();
    // Typed keys belong to the calculator: the frame holds the keyboard focus
    // and none of its children takes it, so it comes back to the frame after
    // every menu, message box and dialog.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    ReturnKeyboardAfterWindows(this);
}

CCalcFrame::~CCalcFrame() = default;

std::vector<CKeyboardWnd*> CCalcFrame::Keypads() const {
    std::vector<CKeyboardWnd*> made;
    for (CKeyboardWnd* keypad : {static_cast<CKeyboardWnd*>(advanced_), static_cast<CKeyboardWnd*>(basic_)}) {
        if (keypad) made.push_back(keypad);
    }
    return made;
}

// Each view's keypad is made when the view is first shown: a start builds
// only the one it paints.
CAdvancedKeypad* CCalcFrame::MadeAdvancedKeypad() {
    if (!advanced_) AdoptKeypad(advanced_ = new CAdvancedKeypad(client_));
    return advanced_;
}

CBasicKeypad* CCalcFrame::MadeBasicKeypad() {
    if (!basic_) AdoptKeypad(basic_ = new CBasicKeypad(client_));
    return basic_;
}

void CCalcFrame::AdoptKeypad(CKeyboardWnd* keypad) {
    keypad->hide();
    keypad->SetZoom(zoom_);
    connect(keypad, &CKeyboardWnd::KeyPressed, this, [this](int code, CKeyboardWnd*) { commands_.KeypadKey(code); });
}

ViewKeyPath CCalcFrame::KeyPathForViews() {
    return {
        [this](FunctionCode code) {
            bool accepted = false;
            ShowingReadsInViews([&] { accepted = commands_.FormKey(code); });
            return accepted;
        },
        [this](const std::function<void()>& change) { ShowingReadsInViews([&] { commands_.RunCommand(change); }); }};
}

void CCalcFrame::SetMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : ownBoxes_.get(); }

// ---- menus and page selector ------------------------------------------------

void CCalcFrame::CreateMenus() {
    QMenu* view = menuBar()->addMenu("&View");
    auto* views = new QActionGroup(this);
    basicAction_ = view->addAction("&Basic", this, [this] { commands_.ShowBasicView(); });
    advancedAction_ = view->addAction("&Advanced", this, [this] { commands_.ShowAdvancedView(); });
    for (QAction* a : {basicAction_, advancedAction_}) {
        a->setCheckable(true);
        views->addAction(a);
    }
    view->addSeparator();
    struct FormItem {
        const char* text;
        int form;
    };
    const FormItem viewForms[] = {{"&Stack...", form::kStack},
                                  {"&User Registers...", form::kUserRegisters},
                                  {"&Constants...", form::kConstants},
                                  {"&TVM...", form::kTvm},
                                  {"A&mortization...", form::kAmortization},
                                  {"Cash &Flow...", form::kCashFlow},
                                  {"Stat&istical...", form::kStatistical}};
    for (const FormItem& item : viewForms) {
        QAction* a = view->addAction(item.text, this, [this, f = item.form] { commands_.OpenForm(f); });
        a->setEnabled(FormExists(item.form));
    }
    view->addSeparator();
    tapeAction_ = view->addAction("Ta&pe", QKeySequence(Qt::CTRL | Qt::Key_T), this,
                                  [this](bool shown) { ShowTape(shown, true); });
    tapeAction_->setCheckable(true);
    view->addAction("Sa&ve Tape As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, &CCalcFrame::SaveTape);
    view->addAction("P&rint Tape...", QKeySequence(Qt::CTRL | Qt::Key_P), this, &CCalcFrame::PrintTape);
    view->addSeparator();
    // Ctrl+= as well: on most keyboards "+" needs the shift key.
    view->addAction("&Zoom In", this, [this] { ZoomWindow(zoom_ + kZoomStep); })
        ->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    view->addAction("Zoom &Out", QKeySequence::ZoomOut, this, [this] { ZoomWindow(zoom_ - kZoomStep); });
    view->addAction("Actua&l Size", QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] { ZoomWindow(kMinZoom); });
    view->addSeparator();
    view->addAction("&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), this, [this] { QuitUnlessKeysWait(); });

    // The Edit shortcuts are the hardware keys' own, one sequence each.
    QMenu* edit = menuBar()->addMenu("&Edit");
    undoAction_ =
        edit->addAction("&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { commands_.UndoCommand(); });
    redoAction_ =
        edit->addAction("&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), this, [this] { commands_.RedoCommand(); });
    edit->addSeparator();
    edit->addAction("Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), this, [this] { commands_.Cut(); });
    edit->addAction("&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { commands_.Copy(); });
    edit->addAction("&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), this, [this] { commands_.Paste(); });
    connect(edit, &QMenu::aboutToShow, this, &CCalcFrame::UpdateEditActions);

    QMenu* options = menuBar()->addMenu("&Options");
    options->addAction("&Preferences...", this, [this] { commands_.OpenForm(form::kPreferences); })
        ->setEnabled(FormExists(form::kPreferences));
    options->addAction("&Keyboard...", this, [this] { commands_.OpenForm(form::kCustomizeKeyboard); })
        ->setEnabled(FormExists(form::kCustomizeKeyboard));

    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("&User Guide", QKeySequence(Qt::Key_F1), this, [] { OpenHelpAt(help_anchor::kContents); });
    help->addAction("&About Tallix...", this, &CCalcFrame::OpenAbout);
}

void CCalcFrame::UpdateEditActions() {
    undoAction_->setEnabled(commands_.State().CanUndo());
    redoAction_->setEnabled(commands_.State().CanRedo());
}

void CCalcFrame::CreatePageSelector() {
    pageList_ = new CPageList(this);
    connect(pageList_, &QComboBox::activated, this, [this](int page) { commands_.SelectPage(page); });
    menuBar()->setCornerWidget(pageList_);
}

// The toolbar exists only once "Quick Switch" asks for it.
void CCalcFrame::CreatePageToolbar() {
    pageToolbar_ = new CPageToolbar(client_, [this](int page) { commands_.SelectPage(page); });
    pageToolbar_->SetZoom(zoom_);
}

void CCalcFrame::UpdatePageSelector() {
    const StateView state = commands_.State();
    const bool advanced = state.AdvancedView();
    if (state.QuickSwitch() && !pageToolbar_) CreatePageToolbar();
    pageList_->setVisible(advanced && !state.QuickSwitch());
    const int page = state.KeyboardPage() < StateView::PageCount() ? state.KeyboardPage() : 0;
    pageList_->setCurrentIndex(page);
    if (pageToolbar_) {
        pageToolbar_->setVisible(advanced && state.QuickSwitch());
        pageToolbar_->ShowPage(page);
    }
}

// ---- FrameHost ------------------------------------------------------------------

void CCalcFrame::ShowMessage(const FrameMessage& message) {
    boxes_->Inform(this, QString::fromUtf8(message.title.data(), static_cast<int>(message.title.size())),
                   QString::fromUtf8(message.text.data(), static_cast<int>(message.text.size())), message.icon);
}

bool CCalcFrame::Confirm(std::string_view title, std::string_view text) {
    return boxes_->Confirm(this, QString::fromUtf8(title.data(), static_cast<int>(title.size())),
                           QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void CCalcFrame::Beep() { QApplication::beep(); }

// The formatter reads the show flag from the records at paint time.
// Every key and command ends here, so Undo and Redo follow what is left to undo.
void CCalcFrame::RepaintDisplay(bool) {
    if (tape_) tape_->Refresh();
    display_->update();
    display_->AnnounceResult();
    UpdateEditActions();
}

// The repaints that update() asked for wait in the event queue as update
// requests, each window's own: they are delivered now instead of after the
// key's commit, and what they drew is sent to the screen before it.
void CCalcFrame::PaintNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

void CCalcFrame::RefreshKeypad(bool rpn, bool precedence, int shiftLevel) {
    currentKeypad_->SetInputMethod(rpn, precedence);
    currentKeypad_->SetShiftLevelShown(shiftLevel);
    currentKeypad_->update();
}

void CCalcFrame::ShowPage(int page) {
    if (advanced_) advanced_->SetPage(page);
    UpdatePageSelector();
    display_->AnnounceResult();
}

void CCalcFrame::ShowView(View view) {
    if (currentKeypad_) currentKeypad_->hide();
    currentKeypad_ = view == View::Basic ? static_cast<CKeyboardWnd*>(MadeBasicKeypad())
                                         : static_cast<CKeyboardWnd*>(MadeAdvancedKeypad());
    currentKeypad_->show();
    basicAction_->setChecked(view == View::Basic);
    advancedAction_->setChecked(view != View::Basic);
    ApplyThemeToPanes();
    UpdatePageSelector();
    UpdateMinimumSize();
    LayoutPanes();
    display_->AnnounceResult();
}

bool CCalcFrame::OpenForm(int form) {
    const FormOpener* opener = FindFormOpener(form);
    if (!opener) return false;
    opener->open(*this);
    return true;
}

bool CCalcFrame::OfferForm(const FrameMessage& message, int form) {
    const FormOpener* opener = FindFormOpener(form);
    if (!opener || !opener->command) {
        ShowMessage(message);
        return false;
    }
    return boxes_->Offer(this, QString::fromUtf8(message.title.data(), static_cast<int>(message.title.size())),
                         QString::fromUtf8(message.text.data(), static_cast<int>(message.text.size())), message.icon,
                         QString::fromUtf8(opener->command));
}

bool CCalcFrame::PickDate(DateTimeFields& date) {
    CEnterDateDialog dialog(this);
    dialog.SetInitialDate(date.year, date.month, date.day);
    if (dialog.exec() != QDialog::Accepted) return false;
    date.year = dialog.Year();
    date.month = dialog.Month();
    date.day = dialog.Day();
    return true;
}

bool CCalcFrame::PickTime(DateTimeFields& time) {
    CEnterTimeDialog dialog(this);
    dialog.SetInitialTime(time.hour, time.minute);
    if (dialog.exec() != QDialog::Accepted) return false;
    time.hour = dialog.Hour();
    time.minute = dialog.Minute();
    return true;
}

// A line of the window, not a message box: typing goes on, and its keys
// wait too. The window grows by the line rather than squeezing the keypad.
void CCalcFrame::ShowStoreWait(size_t waiting, bool refusing) {
    const bool fills = isMaximized() || isFullScreen();
    if (waiting == 0) {
        if (storeRetry_) storeRetry_->stop();
        setWindowTitle(kTitle);
        display_->SetStoreWait({});
        if (!storeWait_ || statusBar()->isHidden()) return;
        const int line = statusBar()->height();
        statusBar()->hide();
        layout()->activate();
        if (!fills) resize(width(), height() - line);
        return;
    }
    // Also where the window is listed (a task bar, a window list).
    setWindowTitle(kWaitingTitle);
    if (!storeWait_) {
        storeWait_ = new QLabel(this);
        storeWait_->setFocusPolicy(Qt::NoFocus);
        storeWait_->setToolTip("Another program is using the store. The keys run, in the order they were typed, on "
                               "its newest state as soon as it lets go of it.");
        storeWait_->setAccessibleDescription(storeWait_->toolTip());
        statusBar()->addWidget(storeWait_, 1);
        statusBar()->setSizeGripEnabled(false);
        statusBar()->hide();
    }
    QString line =
        waiting == 1 ? QString("1 key waits for the store") : QString("%1 keys wait for the store").arg(waiting);
    if (refusing) line += "; no more are taken";
    const bool news = storeWait_->text() != line || statusBar()->isHidden();
    storeWait_->setText(line);
    storeWait_->setAccessibleName(line);
    if (statusBar()->isHidden()) {
        const int before = height();
        statusBar()->show();
        layout()->activate();
        if (!fills) resize(width(), before + statusBar()->sizeHint().height());
    }
    // Said with the display's indicators, which a screen reader follows.
    if (news) display_->SetStoreWait(line);
    if (storeRetry_) storeRetry_->start();
}

std::string CCalcFrame::ClipboardText() { return QApplication::clipboard()->text().toStdString(); }

bool CCalcFrame::ClipboardHasText() { return !QApplication::clipboard()->text().isEmpty(); }

void CCalcFrame::SetClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

// ---- panes ------------------------------------------------------------------------

void CCalcFrame::ApplyThemeToPanes() {
    const StateView state = commands_.State();
    const bool comma = state.CommaRadix();
    display_->ApplySettings(CurrentTheme());
    display_->SetCommaRadix(comma);
    display_->SetClearType(state.ClearType());
    for (CKeyboardWnd* keypad : Keypads()) {
        keypad->ApplyTheme(CurrentTheme());
        keypad->SetCommaRadix(comma);
        keypad->SetInputMethod(state.Rpn(), state.Precedence());
    }
    if (advanced_) advanced_->SetPage(state.KeyboardPage());
}

void CCalcFrame::RefreshAfterSettings() {
    const bool hadShiftedLabels = advanced_ && advanced_->isVisible() && advanced_->LabelBand() > 0;
    SelectTheme(commands_.State().Theme());
    ApplyTheme(*CurrentTheme());
    ApplyThemeToPanes();
    UpdatePageSelector();
    UpdateMinimumSize();
    LayoutPanes();
    if (hadShiftedLabels) KeepShiftedLabels();
    commands_.RefreshKeypadForSettings();
    RepaintDisplay(commands_.State().ShowMode());
}

// More display lines, a larger display font or a theme's larger keys take
// their room from the keys, which would lose their shifted labels: the window
// grows until the keys have them again, as at a first start, as far as the
// screen allows.
void CCalcFrame::KeepShiftedLabels() {
    if (advanced_->LabelBand() > 0 || isMaximized() || isFullScreen()) return;
    const QSize logical = FirstLogicalClientSize();
    const QSize needed(static_cast<int>(std::ceil(logical.width() * zoom_)),
                       static_cast<int>(std::ceil(logical.height() * zoom_)));
    const QSize around = WindowSizeFor(QSize(0, 0));
    const QSize client = client_->size().expandedTo(needed).boundedTo(AvailableArea().size() - around);
    if (client == client_->size()) return;
    const int tape = TapeExtent();
    resize(client + QSize(0, menuBar()->sizeHint().height()) + TapeRoom(tape));
    if (tape > 0) ResizeTape(tape);
}

void CCalcFrame::OpenPreferences() { commands_.OpenForm(form::kPreferences); }

void CCalcFrame::LayoutPanes() {
    const int width = client_->width();
    display_->resize(width, display_->height());
    const int displayHeight = display_->sizeHint().height();
    display_->setGeometry(0, 0, width, displayHeight);
    // The page toolbar, when shown, takes its height at the bottom and
    // reaches one pixel past the client area on each side.
    const int toolbarHeight = pageToolbar_ && !pageToolbar_->isHidden() ? pageToolbar_->BarHeight() : 0;
    const int keypadHeight = std::max(0, client_->height() - displayHeight - toolbarHeight);
    for (CKeyboardWnd* keypad : Keypads()) keypad->setGeometry(0, displayHeight, width, keypadHeight);
    if (toolbarHeight > 0) pageToolbar_->setGeometry(-1, displayHeight + keypadHeight, width + 2, toolbarHeight);
}

void CCalcFrame::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    display_->SetZoom(zoom_);
    for (CKeyboardWnd* keypad : Keypads()) keypad->SetZoom(zoom_);
    if (pageToolbar_) pageToolbar_->SetZoom(zoom_);
    ScaleMenus();
    UpdateMinimumSize();
    LayoutPanes();
}

// The menu bar, its menus and the page list grow with the calculator. The
// menus are windows of their own and do not take the bar's font by themselves.
void CCalcFrame::ScaleMenus() {
    QFont font = menuFont_;
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(menuFont_.pointSizeF() * zoom_);
    } else {
        font.setPixelSize(static_cast<int>(std::lround(menuFont_.pixelSize() * zoom_)));
    }
    menuBar()->setFont(font);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(font);
}

// Room for both views' keypads, also for one not made yet, so that a switch
// of view keeps the window's size.
QSize CCalcFrame::MinimumLogicalClientSize() const {
    const QSize keypads =
        (advanced_ ? advanced_->MinimumLogicalSize() : CAdvancedKeypad::MinimumLogicalSizeInTheme())
            .expandedTo(basic_ ? basic_->MinimumLogicalSize() : CBasicKeypad::MinimumLogicalSizeInTheme());
    const int toolbar = commands_.State().QuickSwitch() ? CPageToolbar::kBarHeight : 0;
    return QSize(keypads.width(), display_->LogicalHeight() + keypads.height() + toolbar);
}

// Every key keeps room for its label, and the menu bar for its menus and the page list.
void CCalcFrame::UpdateMinimumSize() {
    const QSize logical = MinimumLogicalClientSize();
    const int width = static_cast<int>(std::ceil(logical.width() * zoom_));
    client_->setMinimumSize(std::max(width, menuBar()->sizeHint().width()),
                            static_cast<int>(std::ceil(logical.height() * zoom_)));
    // The window takes its new minimum now, not at the next layout pass, so
    // a resize that follows is not held to the old one.
    layout()->activate();
}

QRect CCalcFrame::AvailableArea() const {
    const QScreen* shown = screen() ? screen() : QApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The window around a client area: the frame's decoration, the menu bar and the tape when shown.
QSize CCalcFrame::WindowSizeFor(QSize client) const {
    const QSize decoration = frameGeometry().size() - size();
    return client + QSize(0, menuBar()->sizeHint().height()) + TapeRoom(TapeExtent()) + decoration;
}

// The zoom commands scale the whole calculator: the window grows or shrinks
// with it and keeps its proportions, unless it fills the screen. A zoom at
// which the window would not fit the screen's free area is skipped for the
// largest step that fits.
void CCalcFrame::ZoomWindow(double zoom) {
    const double before = zoom_;
    const QSize client = client_->size();
    auto scaled = [&](double z) {
        return QSize(static_cast<int>(std::lround(client.width() * z / before)),
                     static_cast<int>(std::lround(client.height() * z / before)));
    };
    const QSize area = AvailableArea().size();
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    while (zoom > before && !FitsIn(WindowSizeFor(scaled(zoom)), area)) zoom -= kZoomStep;
    if (zoom == before) return;
    // The tape keeps its size: the window's new minimum may squeeze it for a moment.
    const int tape = TapeExtent();
    SetZoom(zoom);
    if (!isMaximized() && !isFullScreen())
        resize(scaled(zoom_) + QSize(0, menuBar()->sizeHint().height()) + TapeRoom(tape));
    if (tape > 0) ResizeTape(tape);
}

void CCalcFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceTape();
    LayoutPanes();
}

// The panes follow the client area also when the tape's edge is dragged.
bool CCalcFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) LayoutPanes();
    return QMainWindow::eventFilter(watched, event);
}

// ---- tape --------------------------------------------------------------------

// Made when it is first shown: a list view and its style cost a start-up
// that most sessions do not need.
void CCalcFrame::CreateTapePanel() {
    tape_ = new CTapePanel(this);
    addDockWidget(Qt::RightDockWidgetArea, tape_);
    tape_->hide();
    client_->installEventFilter(this);
    connect(tape_, &CTapePanel::RecallRequested, this, [this](int line) { commands_.RecallFromTape(line); });
    // Escape in the panel gives the keys back to the calculator.
    connect(tape_, &CTapePanel::LeaveRequested, this, [this] { setFocus(Qt::OtherFocusReason); });
    connect(tape_, &CTapePanel::ClearRequested, this, [this] { commands_.ClearTapeCommand(); });
    connect(tape_, &CTapePanel::SaveRequested, this, &CCalcFrame::SaveTape);
    connect(tape_, &CTapePanel::PrintRequested, this, &CCalcFrame::PrintTape);
}

void CCalcFrame::SaveTape() { SaveTapeAs(this, *boxes_); }

void CCalcFrame::PrintTape() { PreviewTapePrint(this, *boxes_); }

void CCalcFrame::ShowTape(bool shown, bool resizeWindow) {
    tapeAction_->setChecked(shown);
    if (shown && !tape_) CreateTapePanel();
    if (shown == (tape_ && tape_->isVisible())) return;
    const bool fills = isMaximized() || isFullScreen();
    const int width = tape_->isVisible() ? tape_->width() : QSettings().value("tape/width", 0).toInt();
    const int panelWidth =
        width > 0 ? width : static_cast<int>(std::lround(kLogicalClientWidth * zoom_ * kTapeWidthShare));
    if (shown) {
        // Showing the panel may already widen the window to its new minimum:
        // the growth is counted from the width before.
        const int before = this->width();
        tape_->show();
        if (resizeWindow && !fills) resize(QSize(before, height()) + TapeRoom(panelWidth));
        ResizeTape(panelWidth);
    } else {
        const bool beside = TapeBeside();
        if (beside) QSettings().setValue("tape/width", tape_->width());
        const int clientWidth = client_->width();
        tape_->hide();
        // The window's minimum follows now, so the shrink is not held to the panel's room.
        layout()->activate();
        if (resizeWindow && !fills && beside) resize(std::max(minimumWidth(), clientWidth), height());
        // The keys go back to the frame, also when they were in the panel.
        setFocus(Qt::OtherFocusReason);
    }
}

bool CCalcFrame::TapeBeside() const { return !tape_ || dockWidgetArea(tape_) == Qt::RightDockWidgetArea; }

int CCalcFrame::TapeExtent() const {
    if (!tape_ || !tape_->isVisible()) return 0;
    return TapeBeside() ? tape_->width() : tape_->height();
}

QSize CCalcFrame::TapeRoom(int extent) const {
    if (extent <= 0) return {0, 0};
    const int room = extent + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    return TapeBeside() ? QSize(room, 0) : QSize(0, room);
}

void CCalcFrame::ResizeTape(int extent) {
    resizeDocks({tape_}, {extent}, TapeBeside() ? Qt::Horizontal : Qt::Vertical);
}

void CCalcFrame::PlaceTape() {
    if (!tape_ || !tape_->isVisible()) return;
    const Qt::DockWidgetArea area = height() > width() ? Qt::BottomDockWidgetArea : Qt::RightDockWidgetArea;
    if (dockWidgetArea(tape_) == area) return;
    addDockWidget(area, tape_);
    tape_->show();
}

// ---- keys, saving, help ------------------------------------------------------------

void CCalcFrame::keyPressEvent(QKeyEvent* event) {
    const HardwareKey key = KeyPressKey(*event, commands_.State().DecimalBase());
    if (!commands_.HardwareKeyPressed(key)) QMainWindow::keyPressEvent(event);
}

// Also when a menu or a popup list closes: the window held the keyboard
// all along and the toolkit reports no focus for it then. Reported once the
// toolkit has reported its own focus change, which the display follows.
void CCalcFrame::focusInEvent(QFocusEvent* event) {
    QMainWindow::focusInEvent(event);
    QTimer::singleShot(0, display_, &CMainDisplay::AnnounceFocus);
}

void CCalcFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) commands_.Save();
}

void CCalcFrame::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    commands_.Save();
}

// Another window or a tallix-cli run on the same store shows here as soon as
// it commits, even while nobody types, and in an open register view; while
// nothing is written, nothing wakes the window.
void CCalcFrame::WatchStore() {
    storeWatcher_ = new StoreWatcher(StoreFilesToWatch(), this);
    connect(storeWatcher_, &StoreWatcher::Changed, this,
            [this] { ShowingReadsInViews([this] { commands_.CatchUp(); }); });
    storeRetry_ = new QTimer(this);
    storeRetry_->setInterval(kStoreRetryIntervalMs);
    connect(storeRetry_, &QTimer::timeout, this, &CCalcFrame::RetryWaitingKeys);
}

void CCalcFrame::StopWatchingStore() {
    if (storeWatcher_) storeWatcher_->Stop();
}

// Keys that wait for the store are not dropped without asking: the end of
// the run waits for the store a while longer, and what it cannot run is lost.
void CCalcFrame::QuitUnlessKeysWait() {
    commands_.ApplyPendingKeys();
    if (const size_t waiting = commands_.PendingKeys(); waiting > 0) {
        const QString text =
            QString("Another program is using the store, and %1 typed here %2 for it.\n\nQuit anyway? The calculator "
                    "then waits up to %3 seconds for the store; keys that cannot run by then are lost.")
                .arg(waiting == 1 ? QString("1 key") : QString("%1 keys").arg(waiting))
                .arg(waiting == 1 ? "waits" : "wait")
                .arg(StoreBusyTimeoutSeconds());
        if (!boxes_->Confirm(this, "Keys Waiting for the Store", text)) return;
    }
    QCoreApplication::quit();
}

void CCalcFrame::RetryWaitingKeys() {
    int applied = 0;
    ShowingReadsInViews([&] { applied = commands_.ApplyPendingKeys(); });
    if (applied == 0) return;
    // The keys that waited may have been a view's own.
    ShowRecordsInViews();
    display_->AnnounceResult();
}

// The panes follow another program's state by themselves; an open view shows
// it in all its rows, not only in those a key of its own changed.
void CCalcFrame::ShowingReadsInViews(const std::function<void()>& call) {
    const int read = commands_.StatesRead();
    call();
    if (commands_.StatesRead() != read) ShowRecordsInViews();
}

void CCalcFrame::ShowRecordsInViews() {
    for (CRegisterView* view : findChildren<CRegisterView*>()) {
        if (view->isVisible()) view->ShowReloadedRecords();
    }
}

void CCalcFrame::OpenAbout() {
    CAboutDialog about(this);
    about.exec();
}

void CCalcFrame::RestoreWindowSettings() {
    QSettings settings;
    const double zoom = settings.value("window/zoom", 0.0).toDouble();
    if (zoom > 0 && restoreGeometry(settings.value("window/geometry").toByteArray())) {
        SetZoom(zoom);
        // A window kept from a larger screen comes back at a zoom that fits this one.
        while (zoom_ > kMinZoom && !FitsIn(WindowSizeFor(client_->size()), AvailableArea().size())) {
            ZoomWindow(zoom_ - kZoomStep);
        }
        // The kept geometry already has room for the panel.
        ShowTape(settings.value("tape/visible", false).toBool(), false);
        return;
    }
    ChooseFirstSize();
}

// A first start: a zoom of about a third of the screen's height, and a size
// at which the keys show their shifted labels, since on a desktop they are
// how a user learns the keypad. Where that does not fit the screen, the
// largest zoom that fits, at the handheld's size when even 100 % is too large.
void CCalcFrame::ChooseFirstSize() {
    const QSize logical = FirstLogicalClientSize();
    const QSize area = AvailableArea().size();
    double zoom = std::floor(area.height() / 3.0 / kLogicalClientHeight / kZoomStep) * kZoomStep;
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    auto client = [&](QSize size, double z) {
        return QSize(static_cast<int>(std::ceil(size.width() * z)), static_cast<int>(std::ceil(size.height() * z)));
    };
    auto fits = [&](QSize size, double z) { return FitsIn(WindowSizeFor(client(size, z)), area); };
    while (zoom > kMinZoom && !fits(logical, zoom)) zoom -= kZoomStep;
    const QSize chosen = fits(logical, zoom) ? logical : QSize(kLogicalClientWidth, kLogicalClientHeight);
    SetZoom(zoom);
    resize(client(chosen, zoom_).expandedTo(client_->minimumSize()) + QSize(0, menuBar()->sizeHint().height()));
}

// The smallest size, from the handheld's upwards, at which the Advanced
// keypad draws the band of shifted labels; width and height are found apart
// since the band asks for each on its own.
QSize CCalcFrame::FirstLogicalClientSize() {
    const QSize least = MinimumLogicalClientSize().expandedTo(QSize(kLogicalClientWidth, kLogicalClientHeight));
    const int display = display_->LogicalHeight();
    constexpr int kLargest = 4 * kLogicalClientHeight;
    const CAdvancedKeypad& advanced = *MadeAdvancedKeypad();
    auto band = [&](int width, int height) { return advanced.LabelBandAt(QSize(width, height - display)) > 0; };
    int width = least.width();
    while (width < kLargest && !band(width, kLargest)) ++width;
    int height = least.height();
    while (height < kLargest && !band(width, height)) ++height;
    if (!band(width, height)) return least;
    return QSize(width, height);
}

void CCalcFrame::SaveWindowSettings() {
    QSettings settings;
    // Only what changed: a settings file kept as it was is not written and
    // synced again at every end of a run.
    auto keep = [&settings](const QString& key, const QVariant& value) {
        QVariant kept = settings.value(key);
        if (!kept.convert(value.metaType()) || kept != value) settings.setValue(key, value);
    };
    keep("window/geometry", saveGeometry());
    keep("window/zoom", zoom_);
    // Asked of the panel within the window: Quit closes the window before the
    // settings are written, and a closed window's panel is not visible.
    const bool tapeShown = tape_ && tape_->isVisibleTo(this);
    keep("tape/visible", tapeShown);
    if (tapeShown && TapeBeside()) {
        keep("tape/width", tape_->width());
    }
}

}  // namespace tallix
