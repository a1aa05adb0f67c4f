// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80-byte header that every stored record carries in front of its data:
// header size, two constant words, a reserved word, the record id, the record
// type and a NUL-terminated UTF-16 name of at most 32 characters.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "store/record_store.h"

namespace tallix {

using RecordHeader = std::array<uint8_t, kRecordHeaderSize>;

// A name longer than 32 characters is cut to 32.
RecordHeader MakeRecordHeader(RecordId id, uint16_t type, std::u16string_view name);

// Whether a stored header names this record. A header too short to hold the
// id and the type names none.
bool HeaderMatches(std::span<const uint8_t> header, RecordId id, uint16_t type, std::u16string_view name);

}  // namespace tallix
