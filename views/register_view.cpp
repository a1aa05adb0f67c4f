// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/register_view.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "panes/display_pane.h"
#include "panes/key_labels.h"
#include "panes/keypads.h"
#include "views/row_accessible.h"
#include "views/scroll_view.h"
#include "widgets/dialog_title.h"
#include "widgets/help_key.h"
#include "widgets/help_viewer.h"

namespace tallix {

// Carries what the register views share: the rows, an optional keypad, the bar with OK and Help,
// and the handling of zoom, focus and keys. A derived class adds its lines with AddRow and
// positions them in LayoutContent, in logical units that Place multiplies by the zoom. Keys
// pressed on the keypad pass through RunKey to the callback and then to AfterKey. A zoom of 0 or
// less is replaced by 1, as sizes are later divided by it.
CRegisterView::CRegisterView(QWidget* parent, const ViewCaption& caption, qreal zoom, ViewKeyPath keys)
    : QDialog(parent),
      title_(QString::fromUtf8(caption.title)),
      helpAnchor_(caption.helpAnchor),
      zoom_(zoom > 0 ? zoom : 1.0),
      keys_(std::move(keys)),
      bottom_(new QWidget(this)),
      bottomBar_(new QHBoxLayout),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, bottom_)) {
    InstallRowAccessibility();
    setWindowTitle(QString::fromUtf8(caption.caption));
    setAccessibleName(windowTitle());
    auto* bottom = new QVBoxLayout(bottom_);
    bottom->setContentsMargins(6, 4, 6, 6);
    bottomBar_->setSpacing(2);
    bottom->addLayout(bottomBar_);
    bottom->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::helpRequested, this, &CRegisterView::OpenHelp);
    AddHelpKey(*this, helpAnchor_);
}

QSize CRegisterView::MinimumSize() const {
    // Only the content grows with the zoom; the bar of buttons adds the height it asks for as it
    // is.
    return QSize(static_cast<int>(std::lround(kMinimumLogicalWidth * zoom_)),
                 static_cast<int>(std::lround(kMinimumLogicalHeight * zoom_)) + bottom_->sizeHint().height());
}

QSize CRegisterView::InitialSize() const {
    return QSize(static_cast<int>(std::lround(kLogicalWidth * zoom_)),
                 static_cast<int>(std::lround(kLogicalHeight * zoom_)) + bottom_->sizeHint().height());
}

void CRegisterView::OpenHelp() const { OpenHelpAt(helpAnchor_); }

void CRegisterView::CreateKeypad(std::vector<FunctionCode> codes) {
    keypad_ = new CKeyPalette(this, codes, true);
    keypad_->SetZoom(zoom_);
    keypad_->setAccessibleName(QStringLiteral("Keys"));
    connect(keypad_, &CKeyboardWnd::KeyPressed, this, [this](int code, CKeyboardWnd*) { RunKey(code); });
    // The keys are painted, not focusable: Alt and the key's place press them.
    QStringList help;
    for (size_t i = 0; i < codes.size(); ++i) {
        // The code at index 0 gets Alt+1, the one at index 2 Alt+3. The digits end at 9, so this
        // serves at most nine codes.
        const QKeySequence keys(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(i)));
        auto* press = new QAction(this);
        press->setShortcut(keys);
        // Places on the keypad count from 1, so index 2 presses the key at {1, 3}.
        connect(press, &QAction::triggered, this, [this, i] { keypad_->PressKey({1, static_cast<int>(i) + 1}); });
        addAction(press);
        help << QStringLiteral("%1: %2").arg(keys.toString(QKeySequence::NativeText), SpokenName(codes[i]));
    }
    keypad_->setToolTip(help.join(QLatin1Char('\n')));
    keypad_->setAccessibleDescription(help.join(QStringLiteral(", ")));
}

void CRegisterView::RunKey(FunctionCode code) {
    // The key runs first, so that the shift level shown and AfterKey both see the state it leaves.
    keys_.key(code);
    if (IsShiftKey(code)) keypad_->SetShiftLevelShown(StateView().ShiftLevel());
    AfterKey(code);
}

// The order of the calls is the order in which the arrow keys visit the rows. The event filter
// installed here is what brings the rows' key presses and focus changes to this class.
void CRegisterView::AddRow(CDisplayPane* row) {
    row->SetZoom(zoom_);
    row->setFocusPolicy(Qt::StrongFocus);
    row->installEventFilter(this);
    rows_.push_back(row);
}

void CRegisterView::Place(QWidget* widget, const QRect& logical) const {
    // Each value is rounded by itself: at zoom 1.5 a y of 33 becomes 50 (49.5 rounded up).
    const auto scaled = [this](int v) { return static_cast<int>(std::lround(v * zoom_)); };
    widget->setGeometry(scaled(logical.x()), scaled(logical.y()), scaled(logical.width()), scaled(logical.height()));
}

void CRegisterView::Refresh(const std::vector<CDisplayPane*>& rows) {
    for (CDisplayPane* row : rows) {
        row->update();
        AnnounceRowChange(row);
    }
}

QSize CRegisterView::LogicalClient() const {
    const int bottom = bottom_->sizeHint().height();
    // Rounds down so that the scaled content doesn't pass the edge: 301 pixels at zoom 1.5 give
    // 200. A window lower than the bar of buttons has a height of 0.
    return QSize(static_cast<int>(std::floor(width() / zoom_)),
                 static_cast<int>(std::floor(std::max(0, height() - bottom) / zoom_)));
}

void CRegisterView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int bottom = bottom_->sizeHint().height();
    bottom_->setGeometry(0, height() - bottom, width(), bottom);
    const QSize logical = LogicalClient();
    // The keypad takes the lowest part of the content, just above the buttons. LayoutContent still
    // gets the full height, so a view with a keypad has to leave kKeypadHeight free itself.
    if (keypad_) Place(keypad_, QRect(0, logical.height() - kKeypadHeight, logical.width(), kKeypadHeight));
    LayoutContent(logical);
}

void CRegisterView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first showing sets the focus; a view hidden and shown again keeps it where it was.
    if (shown_) return;
    shown_ = true;
    activateWindow();
    if (CDisplayPane* row = InitialRow()) row->setFocus(Qt::OtherFocusReason);
}

CDisplayPane* CRegisterView::InitialRow() const {
    // isHidden tells only whether the row itself was hidden, so the answer doesn't depend on the
    // dialog being visible yet.
    const auto shown = std::find_if(rows_.begin(), rows_.end(), [](CDisplayPane* r) { return !r->isHidden(); });
    return shown == rows_.end() ? nullptr : *shown;
}

void CRegisterView::MoveFocus(CDisplayPane* from, int delta) {
    auto it = std::find(rows_.begin(), rows_.end(), from);
    if (it == rows_.end()) return;
    auto index = static_cast<int>(it - rows_.begin());
    // Steps over hidden rows: from row 1 with row 2 hidden, +1 lands on row 3. When no shown row
    // is left in that direction, MovePastEdge decides what happens.
    for (index += delta; index >= 0 && index < static_cast<int>(rows_.size()); index += delta) {
        CDisplayPane* row = rows_[static_cast<size_t>(index)];
        if (row->isHidden()) continue;
        row->setFocus(Qt::OtherFocusReason);
        return;
    }
    MovePastEdge(delta);
}

// Watches the rows on behalf of the view. True uses up the event, and false lets the row handle it
// as usual.
bool CRegisterView::eventFilter(QObject* watched, QEvent* event) {
    auto* row = qobject_cast<CDisplayPane*>(watched);
    if (!row) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // A row scrolled out of sight comes back into the view.
        if (auto* view =
                qobject_cast<CScrollViewWnd*>(row->parentWidget() ? row->parentWidget()->parentWidget() : nullptr)) {
            // Place multiplied the position by the zoom, and dividing here gives the logical units
            // in which the scroll view's rows were set. A row outside a scroll view fails the cast
            // above and is left alone.
            const int top = static_cast<int>(std::lround(row->y() / zoom_));
            view->Show(top, top + static_cast<int>(std::lround(row->height() / zoom_)));
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Up: MoveFocus(row, -1); return true;
    case Qt::Key_Down: MoveFocus(row, +1); return true;
    // The signs are the reverse of the arrows': Page Up passes +1 and Page Down -1.
    case Qt::Key_PageUp: PageKey(+1); return true;
    case Qt::Key_PageDown: PageKey(-1); return true;
    case Qt::Key_Return:
    // When RowChosen returns false, Return goes on to the row and, if unused there, to the dialog,
    // where it can press the default button.
    case Qt::Key_Enter: return RowChosen(row);
    default: return false;
    }
}

void CRegisterView::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // With the painter scaled, the title is drawn in logical units and grows along with the
    // content below it.
    painter.scale(zoom_, zoom_);
    PaintDialogTitle(painter, *this, title_);
}

}  // namespace tallix
