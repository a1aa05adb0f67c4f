// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Print Tape: the tape's lines on paper, with the date at the top of each
// page and its number at the foot, through Qt's print preview (whose Print
// button opens the print dialog; the PDF printer serves where no printer is).

class QPrinter;
class QWidget;

namespace tallix {

// Lays the lines shown on the tape out on the printer's pages.
void PrintTape(QPrinter& printer);

// The preview of the printed tape, from which it is printed.
void PreviewTapePrint(QWidget* parent);

}  // namespace tallix
