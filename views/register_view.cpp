// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/register_view.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QBoxLayout>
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

CRegisterView::CRegisterView(QWidget* parent, const ViewCaption& caption, qreal zoom, ViewKeyPath keys)
    : QDialog(parent),
      m_title(QString::fromUtf8(caption.title)),
      m_helpAnchor(caption.helpAnchor),
      m_zoom(zoom > 0 ? zoom : 1.0),
      m_keys(std::move(keys)),
      m_bottom(new QWidget(this)),
      m_bottomBar(new QHBoxLayout),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, m_bottom)) {
    InstallRowAccessibility();
    setWindowTitle(QString::fromUtf8(caption.caption));
    setAccessibleName(windowTitle());
    auto* bottom = new QVBoxLayout(m_bottom);
    bottom->setContentsMargins(6, 4, 6, 6);
    m_bottomBar->setSpacing(2);
    bottom->addLayout(m_bottomBar);
    bottom->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &CRegisterView::OpenHelp);
    AddHelpKey(*this, m_helpAnchor);
}

QSize CRegisterView::MinimumSize() const {
    return QSize(static_cast<int>(std::lround(kMinimumLogicalWidth * m_zoom)),
                 static_cast<int>(std::lround(kMinimumLogicalHeight * m_zoom)) + m_bottom->sizeHint().height());
}

QSize CRegisterView::InitialSize() const {
    return QSize(static_cast<int>(std::lround(kLogicalWidth * m_zoom)),
                 static_cast<int>(std::lround(kLogicalHeight * m_zoom)) + m_bottom->sizeHint().height());
}

void CRegisterView::OpenHelp() const { OpenHelpAt(m_helpAnchor); }

void CRegisterView::CreateKeypad(std::vector<FunctionCode> codes) {
    m_keypad = new CKeyPalette(this, codes, true);
    m_keypad->SetZoom(m_zoom);
    m_keypad->setAccessibleName(QStringLiteral("Keys"));
    connect(m_keypad, &CKeyboardWnd::keyPressed, this, [this](int code, CKeyboardWnd*) { RunKey(code); });
    // The keys are painted, not focusable: Alt and the key's place press them.
    QStringList help;
    for (size_t i = 0; i < codes.size(); ++i) {
        const QKeySequence keys(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(i)));
        auto* press = new QAction(this);
        press->setShortcut(keys);
        connect(press, &QAction::triggered, this, [this, i] { m_keypad->PressKey({1, static_cast<int>(i) + 1}); });
        addAction(press);
        help << QStringLiteral("%1: %2").arg(keys.toString(QKeySequence::NativeText), SpokenName(codes[i]));
    }
    m_keypad->setToolTip(help.join(QLatin1Char('\n')));
    m_keypad->setAccessibleDescription(help.join(QStringLiteral(", ")));
}

void CRegisterView::RunKey(FunctionCode code) {
    m_keys.key(code);
    if (IsShiftKey(code)) m_keypad->SetShiftLevelShown(StateView().ShiftLevel());
    AfterKey(code);
}

void CRegisterView::AddRow(CDisplayPane* row) {
    row->SetZoom(m_zoom);
    row->setFocusPolicy(Qt::StrongFocus);
    row->installEventFilter(this);
    m_rows.push_back(row);
}

void CRegisterView::Place(QWidget* widget, const QRect& logical) const {
    const auto scaled = [this](int v) { return static_cast<int>(std::lround(v * m_zoom)); };
    widget->setGeometry(scaled(logical.x()), scaled(logical.y()), scaled(logical.width()), scaled(logical.height()));
}

void CRegisterView::Refresh(const std::vector<CDisplayPane*>& rows) {
    for (CDisplayPane* row : rows) {
        row->update();
        AnnounceRowChange(row);
    }
}

QSize CRegisterView::LogicalClient() const {
    const int bottom = m_bottom->sizeHint().height();
    return QSize(static_cast<int>(std::floor(width() / m_zoom)),
                 static_cast<int>(std::floor(std::max(0, height() - bottom) / m_zoom)));
}

void CRegisterView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int bottom = m_bottom->sizeHint().height();
    m_bottom->setGeometry(0, height() - bottom, width(), bottom);
    const QSize logical = LogicalClient();
    if (m_keypad) Place(m_keypad, QRect(0, logical.height() - kKeypadHeight, logical.width(), kKeypadHeight));
    LayoutContent(logical);
}

void CRegisterView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    activateWindow();
    if (CDisplayPane* row = InitialRow()) row->setFocus(Qt::OtherFocusReason);
}

CDisplayPane* CRegisterView::InitialRow() const {
    const auto shown = std::find_if(m_rows.begin(), m_rows.end(), [](CDisplayPane* r) { return !r->isHidden(); });
    return shown == m_rows.end() ? nullptr : *shown;
}

void CRegisterView::MoveFocus(CDisplayPane* from, int delta) {
    auto it = std::find(m_rows.begin(), m_rows.end(), from);
    if (it == m_rows.end()) return;
    auto index = static_cast<int>(it - m_rows.begin());
    for (index += delta; index >= 0 && index < static_cast<int>(m_rows.size()); index += delta) {
        CDisplayPane* row = m_rows[static_cast<size_t>(index)];
        if (row->isHidden()) continue;
        row->setFocus(Qt::OtherFocusReason);
        return;
    }
    MovePastEdge(delta);
}

bool CRegisterView::eventFilter(QObject* watched, QEvent* event) {
    auto* row = qobject_cast<CDisplayPane*>(watched);
    if (!row) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // A row scrolled out of sight comes back into the view.
        if (auto* view =
                qobject_cast<CScrollViewWnd*>(row->parentWidget() ? row->parentWidget()->parentWidget() : nullptr)) {
            const int top = static_cast<int>(std::lround(row->y() / m_zoom));
            view->Show(top, top + static_cast<int>(std::lround(row->height() / m_zoom)));
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Up: MoveFocus(row, -1); return true;
    case Qt::Key_Down: MoveFocus(row, +1); return true;
    case Qt::Key_PageUp: PageKey(+1); return true;
    case Qt::Key_PageDown: PageKey(-1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: return RowChosen(row);
    default: return false;
    }
}

void CRegisterView::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    PaintDialogTitle(painter, *this, m_title);
}

}  // namespace tallix
