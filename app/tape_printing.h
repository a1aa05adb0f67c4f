// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print Tape: the tape's lines on paper, with the date at the top of each
// page and its number at the foot, through Qt's print preview (whose Print
// button opens the print dialog; the PDF printer serves where no printer is).
// This is the printing module's own code (tallix-printing.so, linked with Qt
// Print Support), loaded when the user first prints: see tape_print_module.h.

#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace tallix {

// What is printed: the tape's lines as shown, in the labels' typeface, and
// the date of the printing.
struct TapePrint {
    QStringList lines;
    QFont font;
    QString date;
};

// Lays the lines out on the printer's pages.
void PrintTape(QPrinter& printer, const TapePrint& tape);

// The module's entry, found by its name: the preview of the printed tape,
// from which it is printed.
extern "C" void TallixPreviewTapePrint(QWidget* parent, const TapePrint& tape);
using PreviewTapePrintEntry = decltype(&TallixPreviewTapePrint);
inline constexpr const char* kPreviewTapePrintEntry = "TallixPreviewTapePrint";

}  // namespace tallix
