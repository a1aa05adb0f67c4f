// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame's message boxes, behind one small interface so tests can answer them.

#include <QString>

#include "frontend/frame_host.h"  // MessageIcon

class QWidget;

namespace tallix {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Inform(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) = 0;
    // OK and Cancel with a warning icon; true for OK.
    virtual bool Confirm(QWidget* parent, const QString& title, const QString& text) = 0;
    // OK and a button that opens what the text speaks of; true for that button.
    virtual bool Offer(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                       const QString& choice) = 0;
};

// The desktop's message boxes.
class DesktopMessageBoxes : public MessageBoxes {
public:
    void Inform(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) override;
    bool Confirm(QWidget* parent, const QString& title, const QString& text) override;
    bool Offer(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
               const QString& choice) override;
};

}  // namespace tallix
