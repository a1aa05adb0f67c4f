#pragma once
// A drop-down list that assistive technology knows by its own name, with the
// entry chosen as its value. The toolkit's own list on Linux gives the entry
// chosen as the name, so that two lists showing "0" read alike, and a list
// that shows a number reads as nothing but that number.

#include <QString>

class QComboBox;
class QWidget;

namespace tallix {

QComboBox* NewNamedComboBox(QWidget* parent, const QString& name);

}  // namespace tallix
