// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the painted keys reachable by assistive technology: every key is an
// accessible button named by its function's spoken name (a key without a
// function by its place) and described by its functions' full names.

class QAccessibleInterface;
class QObject;
class QString;

namespace tallix {

class CKeyboardWnd;
struct Cell;

// The accessibility factory for the keypads; installed once by each keypad.
QAccessibleInterface* KeypadAccessibleFactory(const QString& className, QObject* object);
void InstallKeypadAccessibility();

// Tells assistive technology that the keyboard focus is on this key.
void AnnounceKeyFocus(CKeyboardWnd& pad, Cell cell);
// Tells it that this key runs another function now.
void AnnounceKeyChange(CKeyboardWnd& pad, Cell cell);

}  // namespace tallix
