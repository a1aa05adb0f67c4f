// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <charconv>

#include "frontend/program_notice.h"

namespace tallix::cli {

namespace {

// The whole text as an unsigned number in the base (no sign), or nothing.
std::optional<int> WholeNumber(std::string_view text, int base) {
    // from_chars reads a leading minus for a signed type, so it is refused here; a plus sign it
    // refuses itself.
    if (text.empty() || text[0] == '-') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    // Two failures meet here: a value too large for int sets ec, and trailing characters leave ptr
    // short of the end, as in "12x".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Both bounds are included, and a text that is no number gives the same empty result as one out of
// range.
std::optional<int> NumberInRange(std::string_view text, int low, int high) {
    const std::optional<int> value = WholeNumber(text, 10);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// N=V: N a word 0..5, V decimal or 0x hexadecimal, 0..0xFFFF.
std::optional<ConfigSetting> ParseConfig(std::string_view text) {
    // Splits at the first '=': "3=0x1F" gives word 3 and value 31. A second '=' would stay in the
    // value and fail as a number.
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::optional<int> word = NumberInRange(text.substr(0, eq), 0, 5);
    std::string_view valueText = text.substr(eq + 1);
    const bool hex = valueText.starts_with("0x") || valueText.starts_with("0X");
    // from_chars takes no 0x prefix in base 16, so it is cut off first. A bare "0x" leaves an
    // empty text, which WholeNumber refuses.
    const std::optional<int> value = hex ? WholeNumber(valueText.substr(2), 16) : WholeNumber(valueText, 10);
    // The upper bound must be checked before the cast below, which would otherwise drop the high
    // bits: 65536 would become 0.
    if (!word || !value || *value > 0xFFFF) return std::nullopt;
    return ConfigSetting{*word, static_cast<uint16_t>(*value)};
}

// Locale names such as en_US, de_DE.UTF-8 or sr_RS@latin, whose date and
// time formats can be built.
bool IsLocaleName(std::string_view text) {
    // An empty text passes this loop, so the decision on it is left to IsUsableLocaleName.
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.' || c == '@';
        if (!ok) return false;
    }
    return IsUsableLocaleName(text);
}

// For example: bad value '9' for --lines: expected 1 to 4.
std::string BadValue(std::string_view option, std::string_view value, std::string_view expected) {
    return "bad value '" + std::string(value) + "' for " + std::string(option) + ": " + std::string(expected);
}

// Applies one option that takes a value; returns a usage error or nothing.
std::optional<std::string> ApplyValueOption(Options& options, std::string_view name, std::string_view value) {
    // A repeated option replaces its earlier value, except --config, whose settings are collected
    // in command-line order. A name that matches no branch changes nothing and reports no error,
    // so the caller must ask TakesValue first.
    if (name == "--store") {
        if (value.empty()) return BadValue(name, value, "expected the path of a file");
        options.store = std::string(value);
    } else if (name == "--registry") {
        options.registry = std::string(value);
    } else if (name == "--config") {
        const std::optional<ConfigSetting> setting = ParseConfig(value);
        if (!setting) return BadValue(name, value, "expected N=V with N 0 to 5 and V 0 to 65535 or 0x0 to 0xFFFF");
        options.config.push_back(*setting);
    } else if (name == "--lines") {
        const std::optional<int> lines = NumberInRange(value, 1, 4);
        if (!lines) return BadValue(name, value, "expected 1 to 4");
        options.lines = *lines;
    } else if (name == "--locale") {
        if (!IsLocaleName(value)) return BadValue(name, value, "expected a locale name such as en_US");
        options.locale = std::string(value);
    } else if (name == "--tape-format") {
        const std::optional<TapeFormat> format = TapeFormatNamed(value);
        if (!format) return BadValue(name, value, "expected text or csv");
        options.tapeFormat = *format;
        // Asking for a format or a file turns the tape on by itself, so --tape need not be given
        // as well.
        options.tape = true;
    } else if (name == "--tape-file") {
        if (value.empty()) return BadValue(name, value, "expected the path of a file");
        options.tapeFile = std::string(value);
        options.tape = true;
    } else if (name == "--now") {
        // An unreadable time leaves options.now empty, which is how the next line tells the
        // failure.
        options.now = ParseIsoTime(value);
        if (!options.now) return BadValue(name, value, "expected a date and time YYYY-MM-DDTHH:MM:SS");
    }
    return std::nullopt;
}

// Must name the same options as the branches of ApplyValueOption: one listed only here would be
// accepted and ignored, one listed only there would be reported as unknown.
bool TakesValue(std::string_view name) {
    return name == "--store" || name == "--registry" || name == "--config" || name == "--lines" || name == "--locale" ||
           name == "--now" || name == "--tape-format" || name == "--tape-file";
}

// Kept in step with ApplyFlag in the same way: a flag listed here without a line there is accepted
// without effect.
bool IsFlag(std::string_view name) {
    return name == "--json" || name == "--tape" || name == "--help" || name == "--version" || name == "--keys";
}

void ApplyFlag(Options& options, std::string_view name) {
    if (name == "--json") options.json = true;
    if (name == "--tape") options.tape = true;
    if (name == "--help") options.help = true;
    if (name == "--version") options.version = true;
    if (name == "--keys") options.keys = true;
}

}  // namespace

// Options end at the first argument that does not start with "--", so "-" and "-5" are already
// tokens, and a "--json" after a token is a token too. The first error stops the parsing, and the
// options read so far stay in the result beside it.
ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The marker itself is dropped; what follows is taken as tokens even if it starts with
        // "--".
        if (arg == "--") {
            ++i;
            break;
        }
        if (!arg.starts_with("--")) break;
        const size_t eq = arg.find('=');
        // Without '=' eq is npos, and substr then gives the whole argument as the name.
        const std::string_view name = arg.substr(0, eq);
        // A flag written with a value, such as --json=1, fails this test and ends as an unknown
        // option below.
        if (IsFlag(name) && eq == std::string_view::npos) {
            ApplyFlag(options, name);
            continue;
        }
        if (!TakesValue(name)) {
            parsed.error = "unknown option '" + std::string(arg) + "' (see --help)";
            return parsed;
        }
        std::string_view value;
        if (eq != std::string_view::npos) {
            // Only the first '=' separates, so --config=3=0x1F passes on "3=0x1F".
            value = arg.substr(eq + 1);
        } else if (i + 1 < argc) {
            // The next argument is consumed whatever it looks like, even when it starts with "--":
            // "--store --json" names a store called "--json".
            value = argv[++i];
        } else {
            parsed.error = "option " + std::string(name) + " needs a value (see --help)";
            return parsed;
        }
        if (std::optional<std::string> error = ApplyValueOption(options, name, value)) {
            parsed.error = std::move(error);
            return parsed;
        }
    }
    // The tokens are views into argv, which must stay unchanged while they are used.
    for (; i < argc; ++i) options.tokens.emplace_back(argv[i]);
    // "-" means standard input only when it stands alone; beside other tokens it stays a token
    // like them. With no tokens at all readStdin is false and the script is empty.
    options.readStdin = options.tokens.size() == 1 && options.tokens[0] == "-";
    return parsed;
}

// The ranges, defaults and command words are written out here rather than built from the parsing
// code, so a change to a check such as that of --lines or PAGE= needs the same change in this
// text.
std::string HelpText() {
    return R"(Usage: tallix-cli [OPTIONS] TOKEN...
       tallix-cli [OPTIONS] -      (tokens read from standard input)

Runs the keys through the Tallix calculator engine and prints the display's
X line. Tokens: @N (function code N), numbers (12.5, 1e-5), 0x hexadecimal
digits, key names and aliases, and the commands UNDO, REDO, COPY, CUT,
PASTE=TEXT, PAGE=0..8, VIEW=advanced|basic, KEYPAD and HARDWARE. A token
is at most 4096 bytes long.

Options:
  --store PATH      load the state from the record store PATH and save it after
                    the last key (a missing store is created)
  --registry DIR    the folder of settings kept one value a file, as older
                    versions kept them: read once and moved into the store
  --config N=V      set configuration word N (0 to 5) to V (decimal or 0x hex);
                    repeatable
  --json            print the whole state as one JSON object
  --lines K         print K display lines (1 to 4), top line first
  --tape            after the display, print the tape: the lines stored before
                    the run (with --store), then the run's own, oldest first
  --tape-format text|csv
                    how the tape is printed (implies --tape): text, one line a
                    calculation as the tape shows it (the default), or CSV with
                    the columns expression, result, label and time
  --tape-file PATH  write the tape into the file PATH (replaced whole) instead
                    of standard output (implies --tape)
  --locale NAME     the locale for date and time text (for example en_US)
  --now YYYY-MM-DDTHH:MM:SS
                    the local date and time the date keys see
  --keys            print the key-name table (code, name, alias, label)
  --help            print this help
  --version         print the version, the copyright and the licence

Key names: run 'tallix-cli --keys' for the full list.
Exit status: 0 after the keys ran, 2 for a usage error or an unknown token
(nothing run or saved), 1 when the store cannot be created or written or the
tape file cannot be written.

)" + std::string(notice::kBugReports);
}

}  // namespace tallix::cli
