// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_output.h"

#include "frontend/calculator.h"

namespace tallix::cli {

// Joins the lines the calculator gives for the asked count, each ended by a newline, the last
// included.
std::string DisplayText(int lines) {
    std::string text;
    for (const DisplayLine& line : Calculator::DisplayLines(lines)) {
        text += LineText(line);
        text += '\n';
    }
    return text;
}

}  // namespace tallix::cli
