// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/preferences_sheet.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frontend/configuration.h"
#include "frontend/form_changes.h"
#include "frontend/help_anchors.h"
#include "frontend/state_view.h"
#include "prefs/control_text.h"
#include "prefs/preference_page.h"
#include "widgets/dialog_title.h"
#include "widgets/help_key.h"

namespace tallix {

namespace {

// Shows the preference pages as tabs and gathers their values when the sheet is confirmed. Turning
// to a tab reaches ShowPage, which fills that page from the configuration the first time. Edits
// stay in the controls until the opener calls Apply(), so Cancel has nothing to undo. Apply() lets
// the pages write into one copy of the configuration, stores it, and only then runs the steps that
// depend on the new settings.
constexpr PrefPage kPages[kPrefPageCount] = {PrefPage::General, PrefPage::Display, PrefPage::Keyboard};

// Without "100 Registers" the User Registers view has a single page.
void KeepUserRegisterPageInRange() {
    const StateView state;
    // With the option off, page 3 goes back to page 1; with it on, the page is left as it is.
    if (!state.HundredRegisters() && state.UserRegisterPage() > 1) SetUserRegisterPage(1);
}

}  // namespace

// The sheet keeps runKey and calls it from Apply(), so whatever it captures must live until then.
CPreferencesSheet::CPreferencesSheet(QWidget* parent, std::function<void(FunctionCode)> runKey)
    : QDialog(parent), runKey_(std::move(runKey)) {
    setWindowTitle(QStringLiteral("Preferences"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, kDialogTitleHeight + 6, 8, 8);

    tabs_ = new QTabWidget(this);
    tabs_->setAccessibleName(QStringLiteral("Pages"));
    tabs_->tabBar()->setAccessibleName(QStringLiteral("Pages"));
    for (PrefPage kind : kPages) {
        auto* page = new CPreferencePage(kind, tabs_);
        // Stored by enum value but looked up by tab index in ShowPage, so kPages must list the
        // pages in enum order.
        pages_[static_cast<size_t>(kind)] = page;
        tabs_->addTab(page, ToQString(PageTitle(kind)));
    }
    layout->addWidget(tabs_, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* defaults = buttons->addButton(QStringLiteral("Defaul&t"), QDialogButtonBox::ResetRole);
    ok->setAccessibleName(QStringLiteral("OK"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    defaults->setAccessibleName(QStringLiteral("Default"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // ResetRole does not close the sheet; the defaults only reach the configuration if it is
    // confirmed afterwards.
    connect(defaults, &QPushButton::clicked, this, &CPreferencesSheet::DefaultsOfShownPage);
    layout->addWidget(buttons);

    // A list with the focus would take Ctrl+Tab as a search for a tab
    // character: the sheet turns its pages before any control sees the key.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextPage, &QShortcut::activated, this, [this] { TurnPage(1); });
    auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    // Going two steps forward among three pages is one step back: from page 0, (0 + 2) % 3 is 2. A
    // step of -1 would leave a negative remainder there.
    connect(previousPage, &QShortcut::activated, this, [this] { TurnPage(kPrefPageCount - 1); });

    AddHelpKey(*this, help_anchor::kPreferences);

    connect(tabs_, &QTabWidget::currentChanged, this, &CPreferencesSheet::ShowPage);
    tabs_->setCurrentIndex(0);
    // The first tab is already current once added, so setCurrentIndex(0) raises no change signal
    // and the first page must be filled by this call.
    ShowPage(0);
}

void CPreferencesSheet::ShowPage(int index) {
    if (index >= 0 && index < kPrefPageCount) pages_[static_cast<size_t>(index)]->FillOnce(Configuration());
}

void CPreferencesSheet::TurnPage(int step) { tabs_->setCurrentIndex((tabs_->currentIndex() + step) % kPrefPageCount); }

void CPreferencesSheet::DefaultsOfShownPage() { static_cast<CPreferencePage*>(tabs_->currentWidget())->SetDefaults(); }

void CPreferencesSheet::Apply() {
    // Starts from the configuration as it is now, not as it was when the sheet opened, so fields
    // of pages never shown keep their newest values.
    ConfigRecord config = Configuration();
    for (CPreferencePage* page : pages_) page->Write(config);
    WritePreferences(config);
    if (Page(PrefPage::General)->Filled()) {
        runKey_(StateView().ConfiguredInputMethodKey());
        KeepUserRegisterPageInRange();
    }
}

void CPreferencesSheet::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that the title is drawn on top of its background.
    QDialog::paintEvent(event);
    QPainter painter(this);
    PaintDialogTitle(painter, *this, windowTitle());
}

}  // namespace tallix
