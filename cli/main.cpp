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

namespace {

using namespace tallix::cli;

// Status 2 covers what is found wrong in the arguments or tokens before any key runs; status 1
// covers a failed start or a failed save.
constexpr int kUsageError = 2;
constexpr int kStoreError = 1;

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "tallix-cli: %s\n", message.c_str());
    return status;
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Reads until fread returns nothing, so all of the input is in memory before the first word is
// resolved.
std::string ReadStandardInput() {
    std::string text;
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, n);
    return text;
}

// Every token is resolved before any key runs, so a bad one changes nothing.
std::optional<std::string> ResolveTokens(const Options& options, Script& script) {
    ScriptBuilder builder;
    if (options.readStdin) {
        if (std::optional<std::string> error = AddWords(builder, ReadStandardInput())) return error;
    } else {
        for (std::string_view token : options.tokens) {
            if (std::optional<std::string> error = builder.Add(token)) return error;
        }
    }
    // Assigned after the last token has resolved; on an error the caller's script stays as it was.
    script = builder.Take();
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (parsed.error) return Fail(kUsageError, *parsed.error);
    const Options& options = parsed.options;
    // Help, version and the key table are answered before tokens are resolved or the store is
    // opened, so they work without either. If several are given, the first in this order wins.
    if (options.help) {
        Print(HelpText());
        return 0;
    }
    if (options.version) {
        Print("tallix-cli " TALLIX_VERSION "\n");
        return 0;
    }
    if (options.keys) {
        Print(KeyTable());
        return 0;
    }

    Script script;
    if (std::optional<std::string> error = ResolveTokens(options, script)) return Fail(kUsageError, *error);

    Runner runner;
    if (std::optional<std::string> error = StartUp(options, runner)) return Fail(kStoreError, *error);
    runner.Run(script);
    // Saved before anything is printed: a run whose state could not be kept
    // reports only that.
    const tallix::StoreOutcome saved = tallix::SaveCalculator();
    // Closed before the save result is examined, so the failure path below also leaves the store
    // closed. The outcome was copied out first because its reason is still needed.
    tallix::CloseCalculator();
    if (!saved.ok) return Fail(kStoreError, "cannot save the store: " + saved.reason);

    const RunReport& report = runner.Report();
    if (options.json) {
        Print(JsonDocument(report));
    } else {
        // Messages go to standard error here, which leaves just the display lines on standard
        // output for a pipe. With --json they are part of the document instead.
        Print(DisplayText(options.lines));
        for (const ReportedMessage& message : report.messages) {
            std::fprintf(stderr, "tallix-cli: %s: %s\n", message.title.c_str(), message.text.c_str());
        }
    }
    return 0;
}
