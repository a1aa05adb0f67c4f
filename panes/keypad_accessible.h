#pragma once
// Makes the painted keys reachable by assistive technology: every key is an
// accessible button named by its function's spoken name.

class QAccessibleInterface;
class QObject;
class QString;

namespace tallix {

// The accessibility factory for the keypads; installed once by each keypad.
QAccessibleInterface* KeypadAccessibleFactory(const QString& className, QObject* object);
void InstallKeypadAccessibility();

}  // namespace tallix
