// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape_printing.h"

#include <vector>

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tallix {

namespace {

// Breaks the tape into pages and draws them for a preview dialog. For each paintRequested the
// dialog sends, PrintTape starts again at the first page on the printer it is handed. PageStarts
// settles the breaks before anything is drawn, because each foot names the total of pages.
constexpr double kLinePoints = 10;
// Measuring and drawing must share these flags, or the heights added up in PageStarts would not
// match the lines drawn.
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

// The lines, a page at a time: the index of each page's first line. A line
// too long for the width wraps; none is split across pages.
std::vector<qsizetype> PageStarts(const QStringList& lines, const QFontMetrics& metrics, int width, int room) {
    // An empty tape still gets one page.
    std::vector<qsizetype> starts{0};
    int used = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int height = metrics.boundingRect(0, 0, width, room, kFlags, lines[i]).height();
        // With room for 100 and heights of 40, 40 and 30, the third line would reach 110, so it
        // starts page two. Without the test of used, a first line taller than the page would leave
        // an empty page before it.
        if (used > 0 && used + height > room) {
            starts.push_back(i);
            used = 0;
        }
        used += height;
    }
    return starts;
}

}  // namespace

void PrintTape(QPrinter& printer, const TapePrint& tape) {
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    QFont font = tape.font;
    font.setPointSizeF(kLinePoints);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const QRect page = painter.viewport();
    const int margin = metrics.lineSpacing();
    const QRect heading(page.left(), page.top(), page.width(), metrics.lineSpacing());
    const QRect foot(page.left(), page.bottom() - metrics.lineSpacing(), page.width(), metrics.lineSpacing());
    const QRect body(page.left(), heading.bottom() + margin, page.width(),
                     foot.top() - margin - heading.bottom() - margin);

    const std::vector<qsizetype> starts = PageStarts(tape.lines, metrics, body.width(), body.height());
    for (size_t p = 0; p < starts.size(); ++p) {
        if (p > 0) printer.newPage();
        painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, "Tallix tape");
        painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, tape.date);
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter,
                         QString("Page %1 of %2").arg(p + 1).arg(starts.size()));
        const qsizetype end = p + 1 < starts.size() ? starts[p + 1] : tape.lines.size();
        int top = body.top();
        for (qsizetype i = starts[p]; i < end; ++i) {
            QRect drawn;
            painter.drawText(QRect(body.left(), top, body.width(), body.bottom() - top), kFlags, tape.lines[i], &drawn);
            // A wrapped line moves the next one down by all its rows.
            top += drawn.height();
        }
    }
}

void TallixPreviewTapePrint(QWidget* parent, const TapePrint& tape) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Tallix tape");
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle("Print Tape");
    // The tape is captured by reference and must outlive the dialog; exec below does not return
    // before it has closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&tape](QPrinter* target) { PrintTape(*target, tape); });
    preview.exec();
}

}  // namespace tallix
