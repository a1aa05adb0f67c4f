// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/library_versions.h"

#include <sqlite3.h>
#include <unicode/uversion.h>

namespace tallix::platform {

// Turns the version answers of SQLite and ICU into strings the caller owns; ICU's comes as numbers
// and is formatted first.
std::string SqliteVersion() { return sqlite3_libversion(); }

std::string IcuVersion() {
    UVersionInfo version;
    u_getVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return text;
}

}  // namespace tallix::platform
