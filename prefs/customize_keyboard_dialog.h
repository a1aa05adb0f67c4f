// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Customize Keyboard: the two rows of the "User" page filled with functions
// taken from the other pages, in a plain and a shifted layer.

#include <array>

#include "frontend/keyboard_pages.h"
#include "widgets/titled_dialog.h"

class QCheckBox;
class QComboBox;

namespace tallix {

class CKeyPalette;

class CCustomizeKeyboardDialog : public CTitledDialog {
    Q_OBJECT
public:
    // The choices the dialog opens with again, kept while the program runs.
    struct Remembered {
        bool userShifted = false;
        int sourcePage = 0;
        bool sourceShifted = false;
    };
    static Remembered& LastChoices();

    // The source list: pages 0..7, then the lower keypad rows in three parts.
    static constexpr int kSourceCount = kUserPage + 3;

    explicit CCustomizeKeyboardDialog(QWidget* parent = nullptr, double zoom = 1.0);

    CKeyPalette* UserKeys() const { return userKeys_; }
    CKeyPalette* SourceKeys() const { return sourceKeys_; }
    QComboBox* SourceList() const { return sourceList_; }
    QCheckBox* IntegerBox() const { return integer_; }
    QCheckBox* UserShiftedBox() const { return userShifted_; }
    QCheckBox* SourceShiftedBox() const { return sourceShifted_; }

    // After OK: the user keys and the integer bit as the dialog left them;
    // the opener runs it as one command on the store's newest state.
    void Apply() const;

    void accept() override;
    void reject() override;

private:
    // The user layer shown: plain, or shifted while the upper box is checked.
    FunctionCode* UserLayer();
    void Assign(FunctionCode code);
    void ClearLayer();
    void CopyLayer();
    void ShowSource(int entry);
    void ShowUserKeys();
    void Remember() const;

    std::array<FunctionCode, kUserKeyCount> working_;
    PageLayers source_{};
    CKeyPalette* userKeys_;
    CKeyPalette* sourceKeys_;
    QComboBox* sourceList_;
    QCheckBox* integer_;
    QCheckBox* userShifted_;
    QCheckBox* sourceShifted_;
};

}  // namespace tallix
