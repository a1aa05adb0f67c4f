#include "cli/text_output.h"

#include "engine/records.h"
#include "engine/tape/tape.h"
#include "format/display_text.h"

namespace tallix::cli {

std::string DisplayText(int lines) {
    std::string text;
    for (int level = lines - 1; level >= 0; --level) {
        const std::string label = lines > 1 ? StackLineLabel(level) : std::string();
        text += LineText(StackLine(level, label, CommaRadix()));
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
