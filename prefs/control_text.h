// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's texts as the widgets take them.

#include <QString>
#include <string_view>

namespace tallix {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tallix
