// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary stored blocks, or an arbitrary file in the store's place, then a
// few keys and a save: loading repairs or replaces whatever it finds.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/records.h"
#include "engine/dispatcher.h"
#include "engine/undo.h"
#include "fuzz_input.h"
#include "store/record_store.h"
#include "store/state_io.h"

namespace tallix {
namespace {

constexpr RecordId kRecords[] = {record_id::kConfig, record_id::kState,    record_id::kRegisters,
                                 record_id::kMacro,  record_id::kUserKeys, record_id::kWideSums};

std::filesystem::path ScratchStore() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tallix-fuzz-" + std::to_string(::getpid())) / "tallix.db";
    return path;
}

void RunKeysAndSave(fuzz::FuzzInput& in) {
    LoadState();
    ResetUndo();
    for (int i = 0; i < 8 && in.Remaining() > 0; ++i) ProcessKey(in.Take<uint8_t>());
    SaveState();
    CloseStore();
}

}  // namespace
}  // namespace tallix

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallix;
    ResetAllRecords();
    fuzz::FuzzInput in(data, size);
    const uint8_t mode = in.Take<uint8_t>();
    if (mode & 1) {
        // The whole file is the fuzzer's: a damaged or foreign database.
        const std::filesystem::path path = ScratchStore();
        std::filesystem::remove_all(path.parent_path());
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(in.Rest()), static_cast<std::streamsize>(in.Remaining()));
        if (OpenStore(path)) RunKeysAndSave(in);
        CloseStore();
        return 0;
    }
    if (!OpenStore({})) return 0;
    for (RecordId id : kRecords) {
        const size_t length = in.Take<uint16_t>() % 2048;
        const size_t n = length < in.Remaining() ? length : in.Remaining();
        WriteRecord(in.Rest(), n, id);
        for (size_t i = 0; i < n; ++i) in.Take<uint8_t>();
    }
    RunKeysAndSave(in);
    return 0;
}
