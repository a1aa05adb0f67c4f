// tallix-cli as whole processes, beside bc and true on the same machine in
// the same run: the time of one process per expression, the cost of each
// further expression read from standard input, and the peak memory of long
// streams of keys. The programs take turns round by round, so that a change
// in the machine's load falls on all of them alike; each figure is the median
// of its rounds. (Google Benchmark times code inside one process; these are
// whole programs, started and waited for.)
//
//   tallix_cli_runs_bench TALLIX-CLI [ROUNDS]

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

// Starts the command with its output going to `output` and waits for it.
Sample RunOnce(const Command& command, const fs::path& output = "/dev/null") {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, command.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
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

std::string Output(const Command& command, const fs::path& scratch) {
    RunOnce(command, scratch);
    std::ifstream in(scratch);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text;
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
    std::printf("  tallix-cli / bc: %.2f (target 1.2 or less)   tallix-cli / true: %.2f   bc / true: %.2f\n\n",
                MedianSeconds(s[0]) / MedianSeconds(s[1]), MedianSeconds(s[0]) / MedianSeconds(s[2]),
                MedianSeconds(s[1]) / MedianSeconds(s[2]));
}

// 1,000 expressions on standard input: what each adds to a run that reads
// none, so that the start-up is left out.
void PerExpression(const std::string& cli, const fs::path& work, int rounds) {
    constexpr int kExpressions = 1000;
    WriteLines(work / "many.keys", kExpressions, [](int i) { return std::to_string(i) + ".25 * 3 - 7 / 2 ="; });
    WriteLines(work / "many.bc", kExpressions, [](int i) { return std::string("(").append(std::to_string(i)).append(".25*3-7)/2"); });
    WriteLines(work / "none", 0, {});
    const Command tallixMany{{cli, "-"}, work / "many.keys"};
    const Command tallixNone{{cli, "-"}, work / "none"};
    const Command bcMany{{"bc", "-l"}, work / "many.bc"};
    const Command bcNone{{"bc", "-l"}, work / "none"};
    Check("tallix-cli", Output(tallixMany, work / "out"), "1,496.875\n");

    const std::vector<std::vector<Sample>> s = Rounds({tallixMany, tallixNone, bcMany, bcNone}, rounds);
    const double tallix = (MedianSeconds(s[0]) - MedianSeconds(s[1])) / kExpressions;
    const double bc = (MedianSeconds(s[2]) - MedianSeconds(s[3])) / kExpressions;
    std::printf("%d expressions ((N.25 * 3 - 7) / 2) on standard input, %d rounds:\n", kExpressions, rounds);
    std::printf("  %-12s whole run %6.3f ms   per expression %6.2f us\n", "tallix-cli", MedianSeconds(s[0]) * 1e3,
                tallix * 1e6);
    std::printf("  %-12s whole run %6.3f ms   per expression %6.2f us\n", "bc -l", MedianSeconds(s[2]) * 1e3,
                bc * 1e6);
    std::printf("  tallix-cli / bc -l per expression: %.2f (target 1 or less)\n\n", tallix / bc);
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
        std::printf("  %9d keys   %6.2f MB   %.2f x the 10 keys   run %8.3f ms\n", counts[i],
                    MedianPeakMegabytes(s[i]), MedianPeakMegabytes(s[i]) / base, MedianSeconds(s[i]) * 1e3);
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
    PerExpression(cli, work, std::max(1, rounds / 3));
    PeakMemory(cli, work);
    fs::remove_all(work);
    return 0;
}
