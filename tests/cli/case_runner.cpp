// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tallix-cli cases of one file and reports every mismatch with the
// file and line of its case.
//
// A case file is a transcript:
//
//   $ tallix-cli 2 + 3 '*' 4 =     the arguments, split as a shell would
//   20.                            the whole standard output, line by line
//
// Lines that follow a "$" line, up to a blank line or the next "$":
//   < TEXT    a line of standard input (in order)
//   ? N       the exit status (0 when not given)
//   ! TEXT    standard error contains TEXT
//   ~ TEXT    standard output contains TEXT (the output is then not compared whole)
//   -~ TEXT   standard output does not contain TEXT
//   % write PATH TEXT   before the run, PATH holds TEXT and a newline (nothing without TEXT)
//   % exists PATH       after the run, PATH exists
//   % absent PATH       after the run, PATH does not exist
//   anything else: the next line of the expected standard output (a CRLF
//             line end of the output compares as LF).
// "#" starts a comment line. In arguments and input, @TMP@ is a folder that
// lives as long as the file's run: two cases can share a store in it. The
// runs start in @TMP@, and a relative PATH above is taken from there too.
//
// A user guide (a file ending in .htm) is read for its worked examples: the
// text of every <pre class="example"> is a case in this form. A manual page
// (a file ending in .1 or .1.in) is read for the blocks of its EXAMPLES
// section that show a "$" line. A Markdown file (.md) is read for its code
// blocks, indented by four spaces or fenced by ```, that start with a "$"
// line. In all three, "$ echo 'KEYS' | tallix-cli ..." gives KEYS and a
// newline as standard input, as the shell would. A wrong example fails the
// test.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Case {
    int line = 0;
    std::vector<std::string> args;
    std::string input;
    int status = 0;
    std::vector<std::string> stdoutLines;
    std::vector<std::string> stdoutHas;
    std::vector<std::string> stdoutLacks;
    std::vector<std::string> stderrHas;
    std::vector<std::pair<std::string, std::string>> writes;
    std::vector<std::string> exist;
    std::vector<std::string> absent;
};

// A line of a case file and the line of the source it came from.
struct NumberedLine {
    int number;
    std::string text;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Words separated by spaces; single quotes group a word and are removed.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : text) {
        if (c == '\'') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::vector<NumberedLine> CaseFileLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<NumberedLine> lines;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) lines.push_back({number, line});
    return lines;
}

std::string Unescaped(std::string text) {
    constexpr std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities) {
        text = Replace(text, entity, character);
    }
    return text;
}

// The examples of a guide as case lines; each example ends its case.
std::vector<NumberedLine> GuideExampleLines(const fs::path& file) {
    constexpr std::string_view kOpen = "<pre class=\"example\"";
    constexpr std::string_view kClose = "</pre>";
    std::ifstream in(file);
    std::vector<NumberedLine> lines;
    std::string line;
    bool inExample = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!inExample) {
            const size_t open = line.find(kOpen);
            if (open == std::string::npos) continue;
            line = line.substr(line.find('>', open) + 1);
            inExample = true;
        }
        const size_t close = line.find(kClose);
        if (close != std::string::npos) line = line.substr(0, close);
        lines.push_back({number, Unescaped(line)});
        if (close != std::string::npos) {
            lines.push_back({number, ""});
            inExample = false;
        }
    }
    return lines;
}

// Roff's escapes as the manual pages use them, in the characters they print.
std::string RoffUnescaped(std::string text) {
    constexpr std::pair<const char*, const char*> kEscapes[] = {
        {"\\-", "-"}, {"\\(aq", "'"}, {"\\(di", "\u00F7"}, {"\\(co", "\u00A9"}};
    for (const auto& [escape, character] : kEscapes) {
        text = Replace(text, escape, character);
    }
    return text;
}

// The examples of a manual page as case lines: each no-fill block (.nf to
// .fi) of the EXAMPLES section that starts with a "$" line ends its case.
std::vector<NumberedLine> ManualExampleLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<NumberedLine> lines;
    std::string line;
    bool inExamples = false;
    bool inBlock = false;
    bool takeBlock = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with(".SH")) {
            inExamples = line == ".SH EXAMPLES";
        } else if (inExamples && line == ".nf") {
            inBlock = true;
            takeBlock = false;
        } else if (inBlock && line == ".fi") {
            if (takeBlock) lines.push_back({number, ""});
            inBlock = false;
        } else if (inBlock) {
            const std::string text = RoffUnescaped(line);
            if (!takeBlock && !text.starts_with("$ ")) continue;
            takeBlock = true;
            lines.push_back({number, text});
        }
    }
    return lines;
}

// The code blocks of a Markdown file that start with a "$" line, as case
// lines: an indented block (four spaces, after a blank line) or a fenced one
// (```), each ending its case. A block with another first line (a command
// to build, a figure) is no transcript and is left alone.
std::vector<NumberedLine> MarkdownExampleLines(const fs::path& file) {
    constexpr std::string_view kIndent = "    ";
    constexpr std::string_view kFence = "```";
    enum class Block { None, Indented, Fenced };
    std::ifstream in(file);
    std::vector<NumberedLine> lines;
    std::string line;
    Block block = Block::None;
    bool takeBlock = false;
    bool afterBlank = true;
    auto endBlock = [&](int number) {
        if (takeBlock) lines.push_back({number, ""});
        block = Block::None;
    };
    auto take = [&](int number, const std::string& text) {
        if (!takeBlock && !text.starts_with("$ ")) return;
        takeBlock = true;
        lines.push_back({number, text});
    };
    for (int number = 1; std::getline(in, line); ++number) {
        const bool blank = line.find_first_not_of(' ') == std::string::npos;
        if (block == Block::Fenced) {
            if (line.starts_with(kFence)) {
                endBlock(number);
            } else {
                take(number, line);
            }
        } else if (line.starts_with(kFence)) {
            endBlock(number);
            block = Block::Fenced;
            takeBlock = false;
        } else if (line.starts_with(kIndent) && !blank && (block == Block::Indented || afterBlank)) {
            if (block == Block::None) takeBlock = false;
            block = Block::Indented;
            take(number, line.substr(kIndent.size()));
        } else if (block == Block::Indented) {
            endBlock(number);
        }
        afterBlank = blank;
    }
    endBlock(0);
    return lines;
}

bool IsManualPage(const fs::path& file) {
    return file.extension() == ".1" || (file.extension() == ".in" && file.stem().extension() == ".1");
}

// "echo 'KEYS' | COMMAND" as COMMAND with KEYS on standard input.
void TakePipedEcho(std::string& command, std::string& input) {
    constexpr std::string_view kEcho = "echo '";
    if (!command.starts_with(kEcho)) return;
    const size_t close = command.find('\'', kEcho.size());
    const size_t pipe = command.find("| ", close);
    if (close == std::string::npos || pipe == std::string::npos) return;
    input += command.substr(kEcho.size(), close - kEcho.size()) + "\n";
    command = command.substr(pipe + 2);
}

std::vector<Case> ReadCases(const fs::path& file, const std::vector<NumberedLine>& lines, const std::string& tmp) {
    std::vector<Case> cases;
    bool open = false;
    for (auto [number, line] : lines) {
        if (line.starts_with("#")) continue;
        if (line.empty()) {
            open = false;
            continue;
        }
        line = Replace(line, "@TMP@", tmp);
        if (line.starts_with("$ ")) {
            Case c;
            c.line = number;
            std::string command = line.substr(2);
            TakePipedEcho(command, c.input);
            c.args = SplitWords(command);
            if (c.args.empty() || c.args.front() != "tallix-cli") {
                std::cerr << file.string() << ":" << number << ": a case that does not run tallix-cli\n";
                std::exit(1);
            }
            cases.push_back(c);
            open = true;
            continue;
        }
        if (!open) {
            std::cerr << file.string() << ":" << number << ": a line outside a case\n";
            std::exit(1);
        }
        Case& c = cases.back();
        if (line.starts_with("< ")) {
            c.input += line.substr(2) + "\n";
        } else if (line.starts_with("? ")) {
            c.status = std::stoi(line.substr(2));
        } else if (line.starts_with("! ")) {
            c.stderrHas.push_back(line.substr(2));
        } else if (line.starts_with("~ ")) {
            c.stdoutHas.push_back(line.substr(2));
        } else if (line.starts_with("-~ ")) {
            c.stdoutLacks.push_back(line.substr(3));
        } else if (line.starts_with("% write ")) {
            const std::string rest = line.substr(8);
            const size_t space = rest.find(' ');
            c.writes.emplace_back(rest.substr(0, space), space == std::string::npos ? "" : rest.substr(space + 1));
        } else if (line.starts_with("% exists ")) {
            c.exist.push_back(line.substr(9));
        } else if (line.starts_with("% absent ")) {
            c.absent.push_back(line.substr(9));
        } else {
            c.stdoutLines.push_back(line);
        }
    }
    return cases;
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The program's arguments are the case's words after the first ("tallix-cli").
Outcome Run(const std::string& program, const Case& c, const fs::path& tmp) {
    const fs::path in = tmp / "stdin", out = tmp / "stdout", err = tmp / "stderr";
    std::ofstream(in, std::ios::binary) << c.input;
    for (const auto& [path, text] : c.writes) {
        const fs::path target = tmp / path;
        fs::create_directories(target.parent_path());
        std::ofstream file(target, std::ios::binary);
        if (!text.empty()) file << text << "\n";
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (size_t i = 1; i < c.args.size(); ++i) argv.push_back(const_cast<char*>(c.args[i].c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(in.c_str(), "rb", stdin) || !std::freopen(out.c_str(), "wb", stdout) ||
            !std::freopen(err.c_str(), "wb", stderr) || chdir(tmp.c_str()) != 0) {
            _exit(126);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = ReadWhole(out);
    outcome.err = ReadWhole(err);
    return outcome;
}

// Every difference between the expectation and what the run did.
std::vector<std::string> Mismatches(const Case& c, const Outcome& got, const fs::path& tmp) {
    std::vector<std::string> problems;
    if (got.status != c.status) {
        problems.push_back("exit status " + std::to_string(got.status) + ", expected " + std::to_string(c.status));
    }
    if (c.stdoutHas.empty()) {
        std::string expected;
        for (const std::string& line : c.stdoutLines) expected += line + "\n";
        // A transcript cannot show the CR of a CRLF line end (CSV's): it is left out.
        const std::string out = Replace(got.out, "\r\n", "\n");
        if (out != expected) problems.push_back("standard output\n  got:      " + out + "  expected: " + expected);
    }
    for (const std::string& text : c.stdoutHas) {
        if (got.out.find(text) == std::string::npos) problems.push_back("standard output lacks " + text);
    }
    for (const std::string& text : c.stdoutLacks) {
        if (got.out.find(text) != std::string::npos) problems.push_back("standard output has " + text);
    }
    for (const std::string& text : c.stderrHas) {
        if (got.err.find(text) == std::string::npos) {
            problems.push_back("standard error lacks " + text + "\n  got: " + got.err);
        }
    }
    for (const std::string& path : c.exist) {
        if (!fs::exists(tmp / path)) problems.push_back(path + " does not exist");
    }
    for (const std::string& path : c.absent) {
        if (fs::exists(tmp / path)) problems.push_back(path + " exists");
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: cli_case_runner TALLIX_CLI CASE_FILE|GUIDE.htm|PAGE.1|PAGE.md\n";
        return 2;
    }
    const std::string program = argv[1];
    const fs::path file = argv[2];
    char pattern[] = "/tmp/tallix-cli-cases-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    const fs::path tmp = pattern;
    // The runs must not touch the user's own store, registry or anything
    // else below the home.
    setenv("HOME", (tmp / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);

    const std::vector<NumberedLine> lines = file.extension() == ".htm"  ? GuideExampleLines(file)
                                            : file.extension() == ".md" ? MarkdownExampleLines(file)
                                            : IsManualPage(file)        ? ManualExampleLines(file)
                                                                        : CaseFileLines(file);
    const std::vector<Case> cases = ReadCases(file, lines, tmp.string());
    int failures = 0;
    for (const Case& c : cases) {
        for (const std::string& problem : Mismatches(c, Run(program, c, tmp), tmp)) {
            std::cerr << file.string() << ":" << c.line << ": " << problem << "\n";
            ++failures;
        }
    }
    fs::remove_all(tmp);
    if (cases.empty()) {
        std::cerr << file.string() << ": no cases ran\n";
        return 1;
    }
    std::cout << cases.size() << " cases, " << failures << " mismatches\n";
    return failures == 0 ? 0 : 1;
}
