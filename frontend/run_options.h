// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tallix-cli's options ask of the calculator beside its keys, and the
// words they are given in: the settings of its run, made once the store is
// open and before the first key, and the tape written to a file at its end.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tape/tape_export.h"  // TapeFormat, TapeFormatNamed
#include "platform/civil_time.h"
#include "platform/locale_text.h"  // IsUsableLocaleName
#include "platform/paths.h"        // DefaultStorePath; DefaultRegistryRoot, the folder a first start migrates
#include "store/printable_text.h"  // PrintableText, for the text of a bad token

namespace tallix {

using platform::CivilTime;
using platform::IsUsableLocaleName;
using platform::ParseIsoTime;

// A configuration word as the Preferences would set it.
struct ConfigSetting {
    int word;  // 0..5
    uint16_t value;
};

struct RunSetup {
    std::optional<std::string> locale;  // the locale of the date and time texts
    std::optional<CivilTime> now;       // the local time the clock is fixed at
    bool recordTape = true;             // false: no tape lines are made (no one keeps or shows them)
    std::vector<ConfigSetting> config;  // in the order given; a later one wins
};

// Writes the tape's document to the file at `path`, replacing it as a whole;
// the reason when it could not.
std::optional<std::string> WriteTapeFile(const std::string& path, TapeFormat format);

}  // namespace tallix
