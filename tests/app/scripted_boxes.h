#pragma once
// Message boxes answered by the test: each is remembered by its title, and
// a confirmation gets `answer`.

#include <QStringList>

#include "app/message_boxes.h"

namespace tallix {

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

}  // namespace tallix
