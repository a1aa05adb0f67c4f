// SPDX-License-Identifier: GPL-3.0-or-later
// The tape kept in a file by tallix-cli: the text file holds the lines --tape
// prints, the CSV file the same lines cut into expression, result, label and
// the key's time, read back by a reader of its own; a write that fails says
// why and leaves the file as it was.

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_folder_test.h"
#include "cli_run.h"
#include "engine/tape/tape.h"
#include "tests/support/csv_reader.h"

namespace tallix {
namespace {

using testing::CsvRecord;
using testing::ReadCsv;

// Runs the command-line program on key sequences and checks the tape it writes as text and as CSV.
// Each row of a table of calculations is run three times: the tape printed by --tape is the
// reference, the text file has to equal it line for line, and the CSV fields, joined again, have
// to rebuild it. Further tests check that a tape kept in a store keeps its own times, and that
// failed writes leave an existing file alone. The runs share the folder dir_, and most of them get
// this fixed clock, so the time column can be compared exactly.
constexpr const char* kNow = "2027-01-03T09:41:07";

// One row of the table: the keys to run and what its tape has to show. results and labelled run in
// parallel, one entry for each tape line, so a row whose keys make two lines needs two entries in
// both.
struct Calculation {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> results;  // each line's result, as the display formats it
    std::vector<bool> labelled;        // whether each line's result has a label
};

// 351 days: the two dates' distance by the C++ calendar.
std::string DaysBetweenTheDates() {
    using namespace std::chrono;
    // sys_days turns a calendar date into a count of days, so the difference is exact: 18 December
    // is day 352 of 2026 and 1 January is day 1, which leaves 351.
    return std::to_string((sys_days(2026y / December / 18) - sys_days(2026y / January / 1)).count());
}

// The table is built once, at the first call, and later calls share it. Some values can be worked
// out by hand: 5 m + 3 ft is 5 + 0.9144 = 5.9144, and 300 as u8 is 300 - 256 = 44. The two undo
// rows differ by their REDO keys alone: without them the second line is gone, with them its 9 is
// back.
const std::vector<Calculation>& Calculations() {
    static const std::vector<Calculation> table = {
        {"units", {"1", "ft", "m", "5", "m", "+", "3", "ft", "="}, {"0.3048", "5.9144"}, {true, true}},
        {"dates",
         {"--locale", "en_US", "2026.1218", "date", "Enter", "2026.0101", "date", "-"},
         {"12/18/26", "1/1/26", DaysBetweenTheDates()},
         {false, false, true}},
        {"word types", {"--config", "1=0x291", "PAGE=4", "hex", "0xFF", "Enter", "0x0F", "and"}, {"000F"}, {true}},
        {"integer modes", {"--config", "1=0x291", "PAGE=4", "300", "u8"}, {"44"}, {true}},
        {"a result with a comma", {"--config", "1=0x291", "12", "N", "1000", "PV"}, {"12", "1,000"}, {true, false}},
        {"undo", {"2", "+", "3", "=", "4", "+", "5", "=", "UNDO", "UNDO"}, {"5"}, {false}},
        {"undo and redo",
         {"2", "+", "3", "=", "4", "+", "5", "=", "UNDO", "UNDO", "REDO", "REDO"},
         {"5", "9"},
         {false, false}},
        {"statistics",
         {"--config", "1=0x291", "1", "Enter", "2", "S+", "3", "Enter", "4", "S+", "xbar"},
         {"1", "2", "3"},
         {true, true, true}},
    };
    return table;
}

// Cuts text at each newline and keeps empty lines. Text after the last newline is dropped, so
// "a\nb" gives only "a": a tape whose last line lacks its newline comes out one line short and
// fails the comparison.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// Puts the options in front of the keys. options is taken by value, so the caller's list stays as
// it was while the copy grows.
std::vector<std::string> With(std::vector<std::string> options, const std::vector<std::string>& keys) {
    options.insert(options.end(), keys.begin(), keys.end());
    return options;
}

class TapeFile : public CliFolderTest {
protected:
    // Puts the fixed --now before the arguments. A test that needs another clock or a file size
    // limit calls CliRun itself.
    Finished Run(const std::string& name, const std::vector<std::string>& arguments) {
        return CliRun(dir_, name, With({"--now", kNow}, arguments)).Wait();
    }
    // The tape lines a --tape run prints after the display's line.
    std::vector<std::string> PrintedTape(const std::vector<std::string>& keys) {
        const Finished printed = Run("printed", With({"--tape"}, keys));
        EXPECT_EQ(printed.status, 0) << printed.err;
        std::vector<std::string> lines = Lines(printed.out);
        // The first line is the display's, not the tape's. The check for empty matters because
        // erasing begin() of an empty vector is undefined.
        if (!lines.empty()) lines.erase(lines.begin());
        return lines;
    }
    std::filesystem::path File(const char* name) const { return dir_ / name; }
};

TEST_F(TapeFile, TextAndCsvHoldEveryLineOfTheTape) {
    for (const Calculation& calculation : Calculations()) {
        SCOPED_TRACE(calculation.name);
        const std::vector<std::string> tape = PrintedTape(calculation.arguments);
        // This has to stop the test, since the loop below uses the tape's line numbers as indexes
        // into results and labelled.
        ASSERT_EQ(tape.size(), calculation.results.size());

        const Finished text = Run("text", With({"--tape-file", File("tape.txt").string()}, calculation.arguments));
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(Lines(text.out).size(), 1u) << "the tape goes into the file, not on standard output";
        EXPECT_EQ(Lines(ReadAll(File("tape.txt"))), tape);

        const Finished csv =
            Run("csv", With({"--tape-format", "csv", "--tape-file", File("tape.csv").string()}, calculation.arguments));
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::optional<std::vector<CsvRecord>> records = ReadCsv(ReadAll(File("tape.csv")));
        ASSERT_TRUE(records) << ReadAll(File("tape.csv"));
        // One record more than the tape has lines: the header comes first, so tape line i is
        // record i + 1.
        ASSERT_EQ(records->size(), tape.size() + 1);
        EXPECT_EQ(records->front(), (CsvRecord{"expression", "result", "label", "time"}));
        for (size_t i = 0; i < tape.size(); ++i) {
            const CsvRecord& record = (*records)[i + 1];
            ASSERT_EQ(record.size(), 4u) << tape[i];
            const std::string& expression = record[0];
            const std::string& result = record[1];
            const std::string& label = record[2];
            EXPECT_EQ(result, calculation.results[i]) << tape[i];
            EXPECT_EQ(!label.empty(), calculation.labelled[i]) << tape[i];
            EXPECT_EQ(record[3], kNow);
            // The fields put together again are the line as the tape shows it.
            std::string tail = result;
            // A label follows its result after one space; without a label the tail is the result
            // alone, with no space at the end.
            if (!label.empty()) tail.append(" ").append(label);
            ASSERT_TRUE(tape[i].starts_with(expression) && tape[i].ends_with(tail)) << tape[i];
            const std::string arrow =
                tape[i].substr(expression.size(), tape[i].size() - expression.size() - tail.size());
            // What is left between expression and tail has to be exactly one of the three
            // separators, so a character lost or doubled by the CSV cut shows up here.
            EXPECT_TRUE(arrow == kTapeGives || arrow == kTapeStores || arrow == kTapeBecomes) << tape[i];
        }
    }
}

TEST_F(TapeFile, TheStoredTapeComesFirstAndKeepsItsTimes) {
    ASSERT_EQ(
        CliRun(dir_, "first", With({"--now", "2026-12-31T23:59:58"}, OnStore({"2", "+", "3", "="}))).Wait().status, 0);
    // With --tape-format and no --tape-file the CSV goes to standard output, after the display's
    // line, which is cut off below.
    const Finished second = Run("second", With({"--tape-format", "csv"}, OnStore({"4", "+", "5", "="})));
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string out = second.out.substr(second.out.find('\n') + 1);
    const std::optional<std::vector<CsvRecord>> records = ReadCsv(out);
    ASSERT_TRUE(records) << out;
    ASSERT_EQ(records->size(), 3u);
    // The first line comes from the store and keeps the earlier run's time, although this run's
    // clock is kNow.
    EXPECT_EQ((*records)[1], (CsvRecord{"2 + 3", "5", "", "2026-12-31T23:59:58"}));
    EXPECT_EQ((*records)[2], (CsvRecord{"4 + 5", "9", "", kNow}));
}

// Every file in the folder but the runs' own output.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".out") && !name.ends_with(".err")) names.push_back(name);
    }
    // A directory iterator gives its entries in no fixed order, so the names are sorted before
    // they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(TapeFile, AFailedWriteSaysWhyAndLeavesTheFileAsItWas) {
    {
        std::ofstream(File("tape.txt")) << "kept\n";
        // An empty regular file, used further down as if it were a folder.
        std::ofstream(File("not a folder")) << "";
    }
    // A full disk: the file size limit stops the write half-way through a
    // tape of some 400 bytes, and leaves room for the message.
    std::vector<std::string> keys;
    for (int i = 0; i < 40; ++i) keys.insert(keys.end(), {"1", "+", "2", "="});
    constexpr rlim_t kRoom = 200;
    const Finished full = CliRun(dir_, "full", With({"--tape-file", File("tape.txt").string()}, keys), kRoom).Wait();
    EXPECT_EQ(full.status, 1);
    // A write beyond the file size limit fails with EFBIG only if SIGXFSZ does not end the process
    // first, so status 1 with this message also shows that the program outlived the signal.
    EXPECT_NE(full.err.find("tallix-cli: cannot write the tape to " + File("tape.txt").string() + ": " +
                            std::strerror(EFBIG)),
              std::string::npos)
        << full.err;
    EXPECT_EQ(ReadAll(File("tape.txt")), "kept\n");
    // The whole folder is listed, so a partly written file under another name would be found as
    // well.
    EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"not a folder", "tape.txt"})) << "a half file was left";

    // A path that goes through a regular file cannot be opened, and the system reports ENOTDIR.
    // Like the full disk this is status 1, while the unknown format below is a usage error, status
    // 2.
    const std::string beneathAFile = (File("not a folder") / "tape.txt").string();
    const Finished notFolder = Run("not-folder", {"--tape-file", beneathAFile, "2", "+", "3", "="});
    EXPECT_EQ(notFolder.status, 1);
    EXPECT_NE(notFolder.err.find(std::string(": ") + std::strerror(ENOTDIR)), std::string::npos) << notFolder.err;

    const Finished badFormat = Run("bad-format", {"--tape-format", "xml", "2"});
    EXPECT_EQ(badFormat.status, 2);
    EXPECT_NE(badFormat.err.find("expected text or csv"), std::string::npos) << badFormat.err;
}

}  // namespace
}  // namespace tallix
