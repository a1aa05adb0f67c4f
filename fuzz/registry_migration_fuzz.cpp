// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes for each of the four values an earlier release kept in the
// registry: the one-time migration reads them into a store that then loads.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/records.h"
#include "engine/dispatcher.h"
#include "fuzz_input.h"
#include "platform/registry.h"
#include "store/record_store.h"
#include "store/state_io.h"

// The input is read as one byte of presence bits followed by four length-and-bytes records, which
// become files under a private registry root. Pressing keys and saving afterwards carries whatever
// was loaded through the engine and back out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallix;
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tallix-fuzz-registry-" + std::to_string(::getpid()));
    // A value file left by the previous input would otherwise still be present when its bit is now
    // clear.
    std::filesystem::remove_all(root);
    const std::filesystem::path key = root / "Software" / "Vel" / "Tallix";
    std::filesystem::create_directories(key);
    SetRegistryRoot(root);

    fuzz::FuzzInput in(data, size);
    const uint8_t present = in.Take<uint8_t>();
    const char* const values[] = {"saved_0", "saved_1", "saved_3", "saved_4"};
    for (int v = 0; v < 4; ++v) {
        // Lengths wrap to 0..4095 and are then cut to what is left: 5000 becomes 904, or 10 with
        // ten bytes remaining.
        const size_t length = in.Take<uint16_t>() % 4096;
        const size_t n = length < in.Remaining() ? length : in.Remaining();
        if (present & (1 << v)) {
            std::ofstream(key / values[v], std::ios::binary)
                .write(reinterpret_cast<const char*>(in.Rest()), static_cast<std::streamsize>(n));
        }
        // Consumed even when the value is absent, so the presence bits do not shift where later
        // records start.
        for (size_t i = 0; i < n; ++i) in.Take<uint8_t>();
    }

    ResetAllRecords();
    if (!OpenStore({})) return 0;
    LoadState();
    for (FunctionCode c : {code::kDigit1, code::kAdd, code::kDigit2, code::kEquals, code::kPlay}) ProcessKey(c);
    SaveState();
    CloseStore();
    return 0;
}
