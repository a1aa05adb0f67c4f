// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/customize_keyboard_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "frontend/configuration.h"
#include "frontend/help_anchors.h"
#include "frontend/state_view.h"
#include "panes/keypads.h"
#include "widgets/dialog_title.h"
#include "widgets/help_key.h"
#include "widgets/named_combo_box.h"

namespace tallix {

namespace {

// Each palette is a strip of the handheld's full width.
constexpr int kPaletteWidth = 240;
constexpr int kPaletteHeight = 72;

// Beyond the pages, the lower rows of the keypad, so that digits, the
// decimal point and the stack keys can be given to user keys as well.
constexpr const char* kLowerRowNames[] = {"Keypad Rows 3\u20134", "Keypad Rows 5\u20136", "Keypad Row 7"};
// The list shows the pages first and these names after them, and SourceLayers turns the entry's
// number into keys. A name too many or too few would break that match.
static_assert(static_cast<int>(std::size(kLowerRowNames)) == CCustomizeKeyboardDialog::kSourceCount - kUserPage);

// A grid with both layers; its keys are set by the caller. Tab reaches it
// like any control, and the arrows and Space work its keys; a click leaves
// the focus where it was, so Return after a click is still OK.
CKeyPalette* Palette(QWidget* owner, double zoom, const char* name, const char* use) {
    const std::vector<FunctionCode> blank(kPageKeys, kNoFunction);
    auto* palette = new CKeyPalette(owner, blank, blank);
    palette->SetZoom(zoom);
    // Rounded, not cut: at zoom 1.33 the height is 72 * 1.33 = 95.76, which gives 96.
    palette->setFixedSize(static_cast<int>(std::lround(kPaletteWidth * zoom)),
                          static_cast<int>(std::lround(kPaletteHeight * zoom)));
    palette->setFocusPolicy(Qt::TabFocus);
    palette->setAccessibleName(name);
    palette->setAccessibleDescription(use);
    return palette;
}

QCheckBox* CheckBox(QWidget* parent, const char* text, const char* name, bool checked) {
    auto* box = new QCheckBox(text, parent);
    // The name is separate from the text because two boxes both read "Shifted", and a screen
    // reader must tell them apart.
    box->setAccessibleName(name);
    box->setChecked(checked);
    return box;
}

// The keys the source list's entry offers, in both layers.
PageLayers SourceLayers(int entry, bool rpn) {
    // Any other entry is clamped to the lower-row blocks below, so -1, a combo box's index for no
    // selection, gives the first block.
    if (entry >= 0 && entry < kUserPage) return PageRows(entry);
    PageLayers keys;
    keys.plain.fill(kNoFunction);
    keys.shifted.fill(kNoFunction);
    // Entry kUserPage + 1 is block 1 and starts kPageKeys keys into the common table.
    const size_t first =
        static_cast<size_t>(std::clamp(entry - kUserPage, 0, CCustomizeKeyboardDialog::kSourceCount - kUserPage - 1)) *
        kPageKeys;
    // The last block may be shorter than a page; its remaining keys keep the kNoFunction filled in
    // above. The subtraction is unsigned, so first must not lie beyond the table's end.
    const size_t count = std::min<size_t>(kPageKeys, CommonTable{}.size() - first);
    std::copy_n(CommonRows(rpn, false).begin() + first, count, keys.plain.begin());
    std::copy_n(CommonRows(rpn, true).begin() + first, count, keys.shifted.begin());
    return keys;
}

}  // namespace

// One state shared by all dialogs of this class for as long as the program runs. The constructor
// reads it and Remember replaces it.
CCustomizeKeyboardDialog::Remembered& CCustomizeKeyboardDialog::LastChoices() {
    static Remembered state;
    return state;
}

CCustomizeKeyboardDialog::CCustomizeKeyboardDialog(QWidget* parent, double zoom) : CTitledDialog(parent) {
    setWindowTitle("Customize Keyboard");
    const std::span<const int32_t> userKeys = StateView().UserKeys();
    // Edits go to this copy and reach the stored keys only through Apply. The span must not be
    // longer than working_, as copy checks no bounds.
    std::copy(userKeys.begin(), userKeys.end(), working_.begin());
    const Remembered& state = LastChoices();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, kDialogTitleHeight + 6, 8, 8);
    layout->setColumnStretch(1, 1);

    auto* userLabel = new QLabel("&User Keys:", this);
    layout->addWidget(userLabel, 0, 0, 1, 2);
    // Unlike the two shift boxes, this one starts from the configuration and not from the
    // remembered choices.
    integer_ = CheckBox(this, "&Integer", "Integer", HasBit(Configuration().config4, config4_field::kIntegerUserKeys));
    userShifted_ = CheckBox(this, "&Shifted", "Shifted user keys", state.userShifted);
    layout->addWidget(integer_, 1, 0);
    layout->addWidget(userShifted_, 1, 1);
    userKeys_ =
        Palette(this, zoom, "User keys", "Arrow keys choose a user key, Space marks it for the next assignment");
    userKeys_->SetMarksLastKey(true);
    userLabel->setBuddy(userKeys_);
    layout->addWidget(userKeys_, 2, 0, 1, 2, Qt::AlignHCenter);

    auto* available = new QLabel("&Available Keys:", this);
    layout->addWidget(available, 3, 0, 1, 2);
    sourceList_ = NewNamedComboBox(this, "Available keys page");
    for (int page = 0; page < kUserPage; ++page) {
        const std::string_view name = kPageNames[static_cast<size_t>(page)];
        sourceList_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    for (const char* name : kLowerRowNames) sourceList_->addItem(QString::fromUtf8(name));
    available->setBuddy(sourceList_);
    sourceShifted_ = CheckBox(this, "S&hifted", "Shifted available keys", state.sourceShifted);
    layout->addWidget(sourceList_, 4, 0);
    layout->addWidget(sourceShifted_, 4, 1);
    sourceKeys_ =
        Palette(this, zoom, "Available keys", "Arrow keys choose a function, Space gives it to the marked user key");
    layout->addWidget(sourceKeys_, 5, 0, 1, 2, Qt::AlignHCenter);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* clear = buttons->addButton("C&lear", QDialogButtonBox::ActionRole);
    QPushButton* copy = buttons->addButton("C&opy", QDialogButtonBox::ActionRole);
    // Return stays OK after either has been clicked.
    clear->setAutoDefault(false);
    copy->setAutoDefault(false);
    layout->addWidget(buttons, 6, 0, 1, 2);

    connect(buttons, &QDialogButtonBox::accepted, this, &CCustomizeKeyboardDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCustomizeKeyboardDialog::reject);
    connect(clear, &QPushButton::clicked, this, &CCustomizeKeyboardDialog::ClearLayer);
    connect(copy, &QPushButton::clicked, this, &CCustomizeKeyboardDialog::CopyLayer);
    // Connected after the box got its first state, so that state sends no signal; the constructor
    // sets the shown layer itself further down.
    connect(userShifted_, &QCheckBox::toggled, this, [this](bool on) { userKeys_->SetShiftLevelShown(on ? 1 : 0); });
    connect(sourceShifted_, &QCheckBox::toggled, this,
            [this](bool on) { sourceKeys_->SetShiftLevelShown(on ? 1 : 0); });
    connect(sourceList_, &QComboBox::currentIndexChanged, this, &CCustomizeKeyboardDialog::ShowSource);
    connect(sourceKeys_, &CKeyboardWnd::KeyPressed, this, [this](int code, CKeyboardWnd*) { Assign(code); });

    ShowUserKeys();
    userKeys_->SetShiftLevelShown(state.userShifted ? 1 : 0);
    sourceKeys_->SetShiftLevelShown(state.sourceShifted ? 1 : 0);
    const int page = std::clamp(state.sourcePage, 0, kSourceCount - 1);
    sourceList_->setCurrentIndex(page);
    // setCurrentIndex signals only a change. If the list already stands at page, nothing would
    // fill the grid without this call; otherwise it repeats the same result.
    ShowSource(page);
    AddHelpKey(*this, help_anchor::kCustomizeKeyboard);
}

// working_ holds the plain layer in its first kPageKeys places and the shifted one after it. The
// check box that picks the half here also picks the layer shown, so edits land in the layer the
// user sees.
FunctionCode* CCustomizeKeyboardDialog::UserLayer() {
    return working_.data() + (userShifted_->isChecked() ? kPageKeys : 0);
}

void CCustomizeKeyboardDialog::ShowUserKeys() {
    userKeys_->SetTables(std::span(working_).first(kPageKeys), std::span(working_).last(kPageKeys));
}

void CCustomizeKeyboardDialog::ShowSource(int entry) {
    // Kept in a member because CopyLayer takes its keys from it. The Rpn state is asked on each
    // call, as it decides which lower-row keys are offered.
    source_ = SourceLayers(entry, StateView().Rpn());
    sourceKeys_->SetTables(source_.plain, source_.shifted);
}

// A tap on a user key only marks it; a tap on a source key then gives the
// marked key that function, and the mark stays for the next one.
void CCustomizeKeyboardDialog::Assign(FunctionCode code) {
    const Cell marked = userKeys_->LastReleasedCell();
    // Rows and columns count from 1, so row 0 means that no key is marked and there is nothing to
    // assign to.
    if (marked.row == 0) return;
    // Row 2, column 3 becomes index 1 * kAdvancedColumns + 2 within the layer.
    UserLayer()[(marked.row - 1) * kAdvancedColumns + (marked.column - 1)] = code;
    ShowUserKeys();
}

// Empties the visible layer alone; the other keeps its keys.
void CCustomizeKeyboardDialog::ClearLayer() {
    std::fill_n(UserLayer(), kPageKeys, kNoFunction);
    ShowUserKeys();
}

void CCustomizeKeyboardDialog::CopyLayer() {
    // The two shift boxes are independent, so a plain source layer can be copied to the shifted
    // user layer. Empty source keys are copied too and clear the user keys in their places.
    const PageTable& from = sourceShifted_->isChecked() ? source_.shifted : source_.plain;
    std::copy(from.begin(), from.end(), UserLayer());
    ShowUserKeys();
}

void CCustomizeKeyboardDialog::Remember() const {
    // The values are matched by position, so they must keep the order of Remembered's members.
    LastChoices() = {userShifted_->isChecked(), sourceList_->currentIndex(), sourceShifted_->isChecked()};
}

// Neither accept nor reject calls this: closing with OK does not store the keys by itself, and
// whoever opened the dialog must call Apply while it still exists.
void CCustomizeKeyboardDialog::Apply() const { SetUserKeys(working_, integer_->isChecked()); }

void CCustomizeKeyboardDialog::accept() {
    Remember();
    QDialog::accept();
}

// Cancel keeps the chosen layers and page for the next dialog as well, while the edited keys stay
// in working_ and go with this one.
void CCustomizeKeyboardDialog::reject() {
    Remember();
    QDialog::reject();
}

}  // namespace tallix
