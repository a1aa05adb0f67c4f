// SPDX-License-Identifier: GPL-3.0-or-later
// tallix-cli: runs keys through the calculator engine without a window and
// prints what the display would show.

#include <cstdio>
#include <string>

#include "cli/json_output.h"
#include "cli/key_names.h"
#include "cli/options.h"
#include "cli/run.h"
#include "cli/startup.h"
#include "cli/text_output.h"
#include "cli/tokens.h"
#include "frontend/program_notice.h"

namespace {

using namespace tallix::cli;
namespace notice = tallix::notice;

// Status 2 covers what is found wrong in the arguments or tokens before any key runs; status 1
// covers a failed start or a failed save.
constexpr int kUsageError = 2;
constexpr int kStoreError = 1;

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "tallix-cli: %s\n", message.c_str());
    return status;
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The command line's tokens are resolved before any key runs, so a bad one
// changes nothing.
std::optional<std::string> ResolveTokens(const Options& options, Script& script) {
    ScriptBuilder builder;
    for (std::string_view token : options.tokens) {
        if (std::optional<std::string> error = builder.Add(token)) return error;
    }
    script = builder.Take();
    return std::nullopt;
}

// Standard input's tokens are run as they are read, in memory that does not
// grow with the input. A bad one ends the run before the state is saved: the
// keys run before it are discarded with the run's state.
std::optional<std::string> RunStandardInput(Runner& runner) {
    WordReader words(stdin);
    ScriptBuilder builder;
    while (const std::optional<std::string_view> word = words.Next()) {
        if (std::optional<std::string> error = builder.Add(*word)) return AtWord(*error, words);
        runner.Run(builder.Steps(), !words.RestHoldsNoUndo());
        builder.Clear();
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (parsed.error) return Fail(kUsageError, *parsed.error);
    const Options& options = parsed.options;
    if (options.help) {
        Print(HelpText());
        return 0;
    }
    if (options.version) {
        Print("tallix-cli " TALLIX_VERSION "\n" + std::string(notice::kCopyright) + "\n" + notice::kLicence);
        return 0;
    }
    if (options.keys) {
        Print(KeyTable());
        return 0;
    }

    Script script;
    if (!options.readStdin) {
        if (std::optional<std::string> error = ResolveTokens(options, script)) return Fail(kUsageError, *error);
    }

    Runner runner;
    runner.ListAccepted(options.json);
    if (std::optional<std::string> error = StartUp(options, runner)) return Fail(kStoreError, *error);
    std::optional<std::string> inputError;
    runner.AsOneCommand([&] {
        if (options.readStdin) {
            inputError = RunStandardInput(runner);
        } else {
            runner.Run(script, false);
        }
    });
    if (inputError) {
        tallix::CloseCalculator();
        return Fail(kUsageError, *inputError);
    }
    // Saved before anything is printed: a run whose state could not be kept
    // reports only that.
    const tallix::StoreOutcome saved = tallix::SaveCalculator();
    tallix::CloseCalculator();
    if (!saved.ok) return Fail(kStoreError, "cannot save the store: " + saved.reason);

    if (options.tapeFile) {
        if (std::optional<std::string> error = tallix::WriteTapeFile(*options.tapeFile, options.tapeFormat)) {
            return Fail(kStoreError, "cannot write the tape to " + *options.tapeFile + ": " + *error);
        }
    }

    const RunReport& report = runner.Report();
    const tallix::StateView state = runner.Commands().State();
    if (options.json) {
        Print(JsonDocument(report, state));
    } else {
        Print(DisplayText(options.lines));
        if (options.tape && !options.tapeFile) Print(state.TapeDocument(options.tapeFormat));
        for (const ReportedMessage& message : report.messages) {
            std::fprintf(stderr, "tallix-cli: %s: %s\n", message.title.c_str(), message.text.c_str());
        }
    }
    return 0;
}
