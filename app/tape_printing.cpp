// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape_printing.h"

#include <vector>

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "engine/tape/tape.h"
#include "panes/pane_fonts.h"
#include "platform/clock.h"

namespace tallix {

namespace {

constexpr double kLinePoints = 10;
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

QString LineText(size_t i) {
    const std::string& text = TapeLineAt(i).text;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PrintDate() {
    const platform::CivilTime now = platform::LocalNow();
    return QLocale().toString(QDate(now.year, now.month, now.day), QLocale::LongFormat);
}

// The lines, a page at a time: the index of each page's first line. A line
// too long for the width wraps; none is split across pages.
std::vector<size_t> PageStarts(const QFontMetrics& metrics, int width, int room) {
    std::vector<size_t> starts{0};
    int used = 0;
    for (size_t i = 0; i < TapeSize(); ++i) {
        const int height = metrics.boundingRect(0, 0, width, room, kFlags, LineText(i)).height();
        if (used > 0 && used + height > room) {
            starts.push_back(i);
            used = 0;
        }
        used += height;
    }
    return starts;
}

}  // namespace

void PrintTape(QPrinter& printer) {
    RegisterBundledFonts();
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    QFont font = PaneFont(16, false, false);
    font.setPointSizeF(kLinePoints);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const QRect page = painter.viewport();
    const int margin = metrics.lineSpacing();
    const QRect heading(page.left(), page.top(), page.width(), metrics.lineSpacing());
    const QRect foot(page.left(), page.bottom() - metrics.lineSpacing(), page.width(), metrics.lineSpacing());
    const QRect body(page.left(), heading.bottom() + margin, page.width(),
                     foot.top() - margin - heading.bottom() - margin);

    const QString date = PrintDate();
    const std::vector<size_t> starts = PageStarts(metrics, body.width(), body.height());
    for (size_t p = 0; p < starts.size(); ++p) {
        if (p > 0) printer.newPage();
        painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, "Tallix tape");
        painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, date);
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter,
                         QString("Page %1 of %2").arg(p + 1).arg(starts.size()));
        const size_t end = p + 1 < starts.size() ? starts[p + 1] : TapeSize();
        int top = body.top();
        for (size_t i = starts[p]; i < end; ++i) {
            QRect drawn;
            painter.drawText(QRect(body.left(), top, body.width(), body.bottom() - top), kFlags, LineText(i), &drawn);
            top += drawn.height();
        }
    }
}

void PreviewTapePrint(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Tallix tape");
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle("Print Tape");
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [](QPrinter* target) { PrintTape(*target); });
    preview.exec();
}

}  // namespace tallix
