// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes answered by the test: each is remembered by its title, a
// confirmation gets `answer`, and an offer is taken when `takeOffer` says so.

#include <QStringList>

#include "app/message_boxes.h"

namespace tallix {

class ScriptedBoxes : public MessageBoxes {
public:
    void Inform(QWidget*, const QString& title, const QString& text, MessageIcon) override {
        titles << title;
        texts << text;
    }
    bool Confirm(QWidget*, const QString& title, const QString&) override {
        titles << title;
        return answer;
    }
    bool Offer(QWidget*, const QString& title, const QString&, MessageIcon, const QString& choice) override {
        titles << title;
        choices << choice;
        return takeOffer;
    }
    QStringList titles;
    QStringList texts;    // what the informing boxes said
    QStringList choices;  // the buttons the offers named
    bool answer = true;
    bool takeOffer = false;
};

}  // namespace tallix
