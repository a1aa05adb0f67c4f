// SPDX-License-Identifier: GPL-3.0-or-later
// tallix-cli as whole processes, beside bc and true on the same machine in
// the same run: the time of one process per expression, the cost of each
// further expression read from standard input (in time and, by callgrind, in
// instructions, which do not depend on the processor or its load), and the
// peak memory of long streams of keys. The programs take turns round by round, so that a change
// in the machine's load falls on all of them alike; each figure is the median
// of its rounds. (Google Benchmark times code inside one process; these are
// whole programs, started and waited for.)
//
//   tallix_cli_runs_bench TALLIX-CLI [ROUNDS]
//
// The instruction counts need valgrind on the PATH; without it they are left
// out.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Command {
    std::vector<std::string> argv;
    fs::path input = "/dev/null";  // standard input
};

struct Sample {
    double seconds = 0;
    long peakKilobytes = 0;
};

[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "tallix_cli_runs_bench: %s\n", why.c_str());
    std::exit(1);
}

// Starts the command with its output going to `output` (and its errors to
// `errors`) and waits for it.
Sample RunOnce(const Command& command, const fs::path& output = "/dev/null", const fs::path& errors = "/dev/null") {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, command.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& word : command.argv) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) Die("cannot start " + command.argv[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) Die("lost " + command.argv[0]);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Die(command.argv[0] + " failed");
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Output(const Command& command, const fs::path& scratch) {
    RunOnce(command, scratch);
    return FileText(scratch);
}

bool HaveValgrind() { return std::system("valgrind --version >/dev/null 2>&1") == 0; }

// The instructions the command runs, counted by callgrind ("Collected : N").
double Instructions(const Command& command, const fs::path& scratch) {
    Command counted = command;
    counted.argv.insert(counted.argv.begin(), {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"});
    RunOnce(counted, "/dev/null", scratch);
    const std::string log = FileText(scratch);
    constexpr std::string_view kCollected = "Collected : ";
    const size_t at = log.find(kCollected);
    double count = 0;
    if (at == std::string::npos) Die("no instruction count from callgrind for " + command.argv[0]);
    const char* digits = log.data() + at + kCollected.size();
    std::from_chars(digits, log.data() + log.size(), count);
    return count;
}

// Each command once per round, in turn; the samples of each, in its order.
std::vector<std::vector<Sample>> Rounds(const std::vector<Command>& commands, int rounds) {
    std::vector<std::vector<Sample>> samples(commands.size());
    for (const Command& command : commands) RunOnce(command);  // files and caches warm
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < commands.size(); ++i) samples[i].push_back(RunOnce(commands[i]));
    }
    return samples;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> Field(const std::vector<Sample>& samples, const std::function<double(const Sample&)>& field) {
    std::vector<double> values;
    for (const Sample& sample : samples) values.push_back(field(sample));
    return values;
}

double MedianSeconds(const std::vector<Sample>& samples) {
    return Median(Field(samples, [](const Sample& s) { return s.seconds; }));
}

double MinSeconds(const std::vector<Sample>& samples) {
    const std::vector<double> values = Field(samples, [](const Sample& s) { return s.seconds; });
    return *std::min_element(values.begin(), values.end());
}

double MedianPeakMegabytes(const std::vector<Sample>& samples) {
    return Median(Field(samples, [](const Sample& s) { return static_cast<double>(s.peakKilobytes); })) / 1024;
}

void WriteLines(const fs::path& file, int count, const std::function<std::string(int)>& line) {
    std::ofstream out(file);
    for (int i = 1; i <= count; ++i) out << line(i) << '\n';
    if (!out) Die("cannot write " + file.string());
}

void Check(const std::string& what, const std::string& got, const std::string& wanted) {
    if (got != wanted) Die(what + " printed '" + got + "', not '" + wanted + "'");
}

// One process for one expression: (2 + 3) * 4, as the keys run it by default
// (each operator on the result so far).
void PerProcess(const std::string& cli, const fs::path& work, int rounds) {
    WriteLines(work / "one.bc", 1, [](int) { return "(2+3)*4"; });
    const Command tallix{{cli, "2", "+", "3", "*", "4", "="}};
    const Command bc{{"bc", (work / "one.bc").string()}};
    const Command nothing{{"true"}};
    Check("tallix-cli", Output(tallix, work / "out"), "20.\n");
    Check("bc", Output(bc, work / "out"), "20\n");

    const std::vector<std::vector<Sample>> s = Rounds({tallix, bc, nothing}, rounds);
    std::printf("One process per expression ((2 + 3) * 4), %d rounds:\n", rounds);
    const char* names[] = {"tallix-cli", "bc", "true"};
    for (size_t i = 0; i < s.size(); ++i) {
        std::printf("  %-12s median %6.3f ms   minimum %6.3f ms\n", names[i], MedianSeconds(s[i]) * 1e3,
                    MinSeconds(s[i]) * 1e3);
    }
    std::printf("  tallix-cli / bc: %.2f (target 1.1 or less)   tallix-cli / true: %.2f   bc / true: %.2f\n\n",
                MedianSeconds(s[0]) / MedianSeconds(s[1]), MedianSeconds(s[0]) / MedianSeconds(s[2]),
                MedianSeconds(s[1]) / MedianSeconds(s[2]));
}

// An expression as tallix-cli's keys and as bc's text.
struct Expression {
    std::string keys;
    std::string bc;
};

// The workloads on standard input: a sum of N.25 with the operators applied
// in turn, and A op B with A and B in 1..999 from a fixed sequence.
Expression Chained(int i) {
    const std::string n = std::to_string(i);
    return {n + ".25 * 3 - 7 / 2 =", "(" + n + ".25*3-7)/2"};
}

Expression TwoOperands(int i) {
    static constexpr const char* kOperators[] = {"+", "-", "*"};
    const unsigned a = 1 + (i * 7919u) % 999, b = 1 + (i * 104729u + 17) % 999;
    const std::string text = std::to_string(a) + " " + kOperators[i % 3] + " " + std::to_string(b);
    return {text + " =", text};
}

// 1,000 expressions on standard input: what each adds to a run that reads
// none, in time, and to a run of one in instructions (callgrind), so that
// the start-up is left out. `last` is what tallix-cli shows after them.
void PerExpression(const std::string& cli, const fs::path& work, int rounds, const std::string& title,
                   const std::function<Expression(int)>& expression, const std::string& last) {
    constexpr int kExpressions = 1000;
    WriteLines(work / "many.keys", kExpressions, [&](int i) { return expression(i).keys; });
    WriteLines(work / "many.bc", kExpressions, [&](int i) { return expression(i).bc; });
    WriteLines(work / "one.keys", 1, [&](int i) { return expression(i).keys; });
    WriteLines(work / "one.bc", 1, [&](int i) { return expression(i).bc; });
    WriteLines(work / "none", 0, {});
    const Command tallixMany{{cli, "-"}, work / "many.keys"};
    const Command tallixOne{{cli, "-"}, work / "one.keys"};
    const Command tallixNone{{cli, "-"}, work / "none"};
    const Command bcMany{{"bc", "-l"}, work / "many.bc"};
    const Command bcOne{{"bc", "-l"}, work / "one.bc"};
    const Command bcNone{{"bc", "-l"}, work / "none"};
    Check("tallix-cli", Output(tallixMany, work / "out"), last);

    const std::vector<std::vector<Sample>> s = Rounds({tallixMany, tallixNone, bcMany, bcNone}, rounds);
    const double tallix = (MedianSeconds(s[0]) - MedianSeconds(s[1])) / kExpressions;
    const double bc = (MedianSeconds(s[2]) - MedianSeconds(s[3])) / kExpressions;
    std::printf("%d expressions (%s) on standard input, %d rounds:\n", kExpressions, title.c_str(), rounds);
    const bool counted = HaveValgrind();
    double tallixCount = 0, bcCount = 0;
    if (counted) {
        const fs::path log = work / "callgrind.log";
        tallixCount = (Instructions(tallixMany, log) - Instructions(tallixOne, log)) / (kExpressions - 1);
        bcCount = (Instructions(bcMany, log) - Instructions(bcOne, log)) / (kExpressions - 1);
    }
    const auto row = [&](const char* name, const std::vector<Sample>& run, double seconds, double count) {
        std::printf("  %-12s whole run %6.3f ms   per expression %6.2f us", name, MedianSeconds(run) * 1e3,
                    seconds * 1e6);
        if (counted) std::printf("   %7.0f instructions", count);
        std::printf("\n");
    };
    row("tallix-cli", s[0], tallix, tallixCount);
    row("bc -l", s[2], bc, bcCount);
    std::printf("  tallix-cli / bc -l per expression: %.2f in time", tallix / bc);
    if (counted) std::printf(", %.2f in instructions", tallixCount / bcCount);
    std::printf(" (target 1 or less)\n\n");
}

// Peak memory of runs of ten keys a line, beside the run of ten keys.
void PeakMemory(const std::string& cli, const fs::path& work) {
    constexpr int kRounds = 3;
    const int counts[] = {10, 1000, 100000, 1000000};
    std::vector<Command> commands;
    for (int keys : counts) {
        const fs::path file = work / ("keys." + std::to_string(keys));
        WriteLines(file, keys / 10, [](int) { return "1 2 + 3 4 = sqrt C 5 ENTER"; });
        commands.push_back({{cli, "-"}, file});
    }
    const std::vector<std::vector<Sample>> s = Rounds(commands, kRounds);
    const double base = MedianPeakMegabytes(s[0]);
    std::printf("Peak memory (resident) of keys from standard input, %d rounds:\n", kRounds);
    for (size_t i = 0; i < s.size(); ++i) {
        std::printf("  %9d keys   %6.2f MB   %.2f x the 10 keys   run %8.3f ms\n", counts[i], MedianPeakMegabytes(s[i]),
                    MedianPeakMegabytes(s[i]) / base, MedianSeconds(s[i]) * 1e3);
    }
    std::printf("  target: 10^6 keys within 2 x the 10 keys\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) Die("usage: tallix_cli_runs_bench TALLIX-CLI [ROUNDS]");
    const std::string cli = fs::absolute(argv[1]).string();
    int rounds = 300;
    if (argc == 3) {
        const std::string_view text = argv[2];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounds);
        if (error != std::errc() || end != text.data() + text.size() || rounds < 1) Die("bad ROUNDS");
    }
    std::string pattern = (fs::temp_directory_path() / "tallix-cli-bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Die("cannot make a scratch folder");
    const fs::path work = pattern;

    PerProcess(cli, work, rounds);
    PerExpression(cli, work, std::max(1, rounds / 3), "(N.25 * 3 - 7) / 2", Chained, "1,496.875\n");
    PerExpression(cli, work, std::max(1, rounds / 3), "A op B, A and B in 1..999", TwoOperands, "76.\n");
    PeakMemory(cli, work);
    fs::remove_all(work);
    return 0;
}
