// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstring>

#include "app/calc_app.h"
#include "frontend/program_notice.h"
#include "panes/pane_fonts.h"

namespace {

// Answered before the toolkit starts, so they work without a display.
bool AnswerInformationOption(int argc, char** argv) {
    // Starts at 1 to skip the program's name. The first match wins, so "--help --version" prints
    // only the help.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("tallix " TALLIX_VERSION "\n", stdout);
            std::fputs(tallix::notice::kCopyright, stdout);
            std::fputs("\n", stdout);
            std::fputs(tallix::notice::kLicence, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs("Usage: tallix [--version] [--help] [Qt options]\n"
                       "The Tallix keypad calculator. Its state is kept in\n"
                       "$XDG_DATA_HOME/tallix/tallix.db; tallix-cli runs keys on it from scripts.\n\n",
                       stdout);
            std::fputs(tallix::notice::kBugReports, stdout);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnswerInformationOption(argc, argv)) return 0;
    tallix::ReadFontConfigurationAhead();
    tallix::CCalcApp app(argc, argv);
    // A failed start returns 1 without calling ExitInstance().
    if (!app.InitInstance()) return 1;
    // A quit asked for during the start must be handled here, because Qt ignores quit() before
    // exec() runs and the event loop would then carry on.
    if (app.QuitRequested()) {
        app.ExitInstance();
        return app.WorkLost() ? 1 : 0;
    }
    const int status = app.exec();
    app.ExitInstance();
    // WorkLost() is asked after ExitInstance(), so a loss noted while closing still counts. A
    // nonzero loop status takes precedence: 3 stays 3, while 0 becomes 1 if work was lost.
    return status != 0 ? status : app.WorkLost() ? 1 : 0;
}
