// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/input_method_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frontend/configuration.h"
#include "frontend/help_anchors.h"
#include "widgets/dialog_title.h"
#include "widgets/help_key.h"
#include "widgets/named_combo_box.h"

namespace tallix {

namespace {

// Offers the three input methods in a list, with a read-only explanation below it. OK and the
// Preferences button both end in accept(), so the opener sees an accepted dialog either way and
// tells the two apart with PreferencesChosen(). Choosing an entry changes nothing by itself: the
// choice is written only when the opener calls Apply(), which reads the list's current index.
const char* const kExplanation =
    "Choose an input method to determine how Tallix performs calculations:\r\n\r\n"
    "- Simple specifies an infix order where the operations are performed in the order they are entered, "
    "for example, entering 2 + 3 * 5 = yields the result of 25\r\n\r\n"
    "- Precedence also specifies an infix order where binary operations are performed before multiplication "
    "and division which are performed before addition and subtraction reducing the need for using "
    "parentheses, for example, 2 + 3 * 5 = yields the result of 17\r\n\r\n"
    "- RPN (Reverse Polish Notation) specifies a postfix order where the operands are entered before the "
    "operation, for example, 2 Enter 3 + 5 * yields 25 and 2 Enter 3 Enter 5 * + yields 17\r\n\r\n"
    "- The input method can be specified  at any time in the Preferences dialog\r\n\r\n"
    "- See the Comparison of Input Methods section of the User Guide for more details";

}  // namespace

CInputMethodDialog::CInputMethodDialog(QWidget* parent) : CTitledDialog(parent) {
    setWindowTitle("Input Method");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, kDialogTitleHeight + 6, 8, 8);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel("&Input:", this);
    input_ = NewNamedComboBox(this, "Input");
    // In the order of InputMethod, which the index is read as.
    input_->addItems({"Simple", "Precedence", "RPN"});
    // The dialog does not read the configuration, so it opens on Simple whatever is stored there.
    input_->setCurrentIndex(0);
    label->setBuddy(input_);
    row->addWidget(label);
    row->addWidget(input_, 1);
    layout->addLayout(row);

    // The text is plain ASCII, which Latin-1 decodes unchanged; a character outside Latin-1 added
    // to it would come out wrong.
    auto* text = new QPlainTextEdit(QString::fromLatin1(kExplanation).replace("\r\n", "\n"), this);
    text->setReadOnly(true);
    text->setAccessibleName("The input methods");
    layout->addWidget(text, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // A button with ActionRole raises neither accepted nor rejected in the button box, so it needs
    // its own connection to close the dialog.
    QPushButton* preferences = buttons->addButton("&Preferences", QDialogButtonBox::ActionRole);
    preferences->setAccessibleName("Preferences");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(preferences, &QPushButton::clicked, this, &CInputMethodDialog::ChoosePreferences);
    layout->addWidget(buttons);
    // The text sends the reader to this section of the guide.
    AddHelpKey(*this, help_anchor::kInputMethods);
}

// The flag is set before accept(), so code that runs as the dialog closes already sees it.
void CInputMethodDialog::ChoosePreferences() {
    preferencesChosen_ = true;
    accept();
}

// The index itself is the value: Precedence is entry 1 and is cast from 1. The Preferences list
// differs, storing 2 for Precedence.
void CInputMethodDialog::Apply() const { SetInputMethod(static_cast<InputMethod>(input_->currentIndex())); }

}  // namespace tallix
