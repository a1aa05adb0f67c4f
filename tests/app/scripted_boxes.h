#pragma once
// Message boxes answered by the test instead of a person.

#include <QStringList>

#include "app/message_boxes.h"

namespace tallix::testing {

// Answers every message box and remembers its title.
class ScriptedBoxes : public MessageBoxes {
public:
    void inform(QWidget*, const QString& title, const QString&, MessageIcon) override { titles << title; }
    bool confirm(QWidget*, const QString& title, const QString&) override {
        titles << title;
        return answer;
    }
    QStringList titles;
    bool answer = true;
};

}  // namespace tallix::testing
