#include "app/page_list.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

namespace tallix {
namespace {

constexpr const char* kPageNames[] = {"General",      "Financial",    "Scientific", "Statistical", "Programmer",
                                      "Conversion 1", "Conversion 2", "Date & Time", "User"};

}  // namespace

CPageList::CPageList(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Keyboard page"));
    for (const char* name : kPageNames) addItem(QString::fromUtf8(name));
}

// The widest name plus the style's frame and arrow; the height follows the
// toolkit's rule for a list of text entries: one line of the font, at least
// 14 pixels, plus 2, then the style's frame.
QSize CPageList::sizeHint() const {
    if (hint_.isValid()) return hint_;
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const char* name : kPageNames) widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(name)));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(static_cast<int>(std::ceil(widest)), std::max(static_cast<int>(std::ceil(metrics.height())), 14) + 2);
    const QSize framed = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    hint_ = QSize(std::max(kMinimumWidth, framed.width()), framed.height());
    return hint_;
}

QSize CPageList::minimumSizeHint() const { return sizeHint(); }

void CPageList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        hint_ = QSize();
        view()->setFont(font());
        updateGeometry();
    }
    QComboBox::changeEvent(event);
}

}  // namespace tallix
