// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a fuzz target's corpus without libFuzzer: every file of the folders
// (or the files) named on the command line is handed to the target's entry
// point once, in a buffer of exactly its size, so that the sanitizers see an
// overread as the fuzzer would. A crash or a sanitizer's report fails the run;
// the file being replayed is named first. The scratch files a target writes
// go to a temporary folder of the run's own, removed at the end.

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// The corpus files an argument names, in a stable order.
std::vector<fs::path> CorpusFiles(const fs::path& argument) {
    if (!fs::is_directory(argument)) return {argument};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argument)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool Replay(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file << '\n';
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::cout << "replaying " << file.string() << " (" << bytes.size() << " bytes)" << std::endl;
    const auto input = std::make_unique<uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), input.get());
    LLVMFuzzerTestOneInput(input.get(), bytes.size());
    return true;
}

// A temporary folder of the run's own, set as TMPDIR for the target.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tallix-fuzz-replay-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        setenv("TMPDIR", path_.c_str(), 1);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    bool Made() const { return !path_.empty(); }

private:
    fs::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS_FOLDER_OR_FILE...\n";
        return 2;
    }
    ScratchFolder scratch;
    if (!scratch.Made()) {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& file : CorpusFiles(argv[i])) {
            if (!Replay(file)) return 1;
            ++replayed;
        }
    }
    // An empty or missing corpus would pass without running anything.
    if (replayed == 0) {
        std::cerr << "no corpus file found\n";
        return 1;
    }
    std::cout << replayed << " files replayed\n";
    return 0;
}
