#include "app/page_list.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

#include "panes/layouts/keyboard_layouts.h"

namespace tallix {

CPageList::CPageList(QWidget* parent) : QComboBox(parent) {
    setFixedWidth(kWidth);
    setAccessibleName(QStringLiteral("Keyboard page"));
    for (std::string_view name : kPageNames) addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// The height follows the toolkit's rule for a list of text entries: one
// line of the font, at least 14 pixels, plus 2, then the style's frame.
QSize CPageList::sizeHint() const {
    if (hint_.isValid()) return hint_;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(kWidth, std::max(static_cast<int>(std::ceil(QFontMetricsF(font()).height())), 14) + 2);
    hint_ = QSize(kWidth, style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).height());
    return hint_;
}

QSize CPageList::minimumSizeHint() const { return sizeHint(); }

void CPageList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) hint_ = QSize();
    QComboBox::changeEvent(event);
}

}  // namespace tallix
