#include "cli/text_output.h"

#include "engine/tape/tape.h"
#include "frontend/calculator.h"

namespace tallix::cli {

std::string DisplayText(int lines) {
    std::string text;
    for (const DisplayLine& line : Calculator::DisplayLines(lines)) {
        text += LineText(line);
        text += '\n';
    }
    return text;
}

std::string TapeText() {
    std::string text;
    for (size_t i = 0; i < TapeSize(); ++i) {
        text += TapeLineAt(i).text;
        text += '\n';
    }
    return text;
}

}  // namespace tallix::cli
