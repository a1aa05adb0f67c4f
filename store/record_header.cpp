// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_header.h"

#include <cstring>

namespace tallix {

namespace {

// Builds and recognises record headers through byte offsets that writing and matching share.
// MakeRecordHeader fills a whole header, while HeaderMatches compares just the id, type and name,
// which is how FindRow picks a row.
constexpr size_t kIdOffset = 8;
constexpr size_t kTypeOffset = 12;
constexpr size_t kNameOffset = 14;
constexpr size_t kNameChars = (kRecordHeaderSize - kNameOffset) / 2;  // 33, with the NUL

template <typename T>
void Put(RecordHeader& header, size_t offset, T value) {
    // memcpy works at any alignment and keeps the machine's own byte order.
    std::memcpy(header.data() + offset, &value, sizeof value);
}

template <typename T>
T Get(std::span<const uint8_t> bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace

RecordHeader MakeRecordHeader(RecordId id, uint16_t type, std::u16string_view name) {
    // Zeroing supplies the reserved bytes and the name's terminating NUL, which the copy below
    // does not write.
    RecordHeader header{};
    Put<uint16_t>(header, 0, static_cast<uint16_t>(kRecordHeaderSize));
    Put<uint16_t>(header, 2, 1);
    Put<uint32_t>(header, kIdOffset, id);
    Put<uint16_t>(header, kTypeOffset, type);
    const size_t chars = name.size() < kNameChars - 1 ? name.size() : kNameChars - 1;
    for (size_t i = 0; i < chars; ++i) Put<char16_t>(header, kNameOffset + 2 * i, name[i]);
    return header;
}

bool HeaderMatches(std::span<const uint8_t> header, RecordId id, uint16_t type, std::u16string_view name) {
    // 14 bytes reach just past the type; a header ending there has an empty name.
    if (header.size() < kNameOffset) return false;
    if (Get<uint32_t>(header, kIdOffset) != id || Get<uint16_t>(header, kTypeOffset) != type) return false;
    size_t i = 0;
    for (; kNameOffset + 2 * i + 2 <= header.size() && i < kNameChars; ++i) {
        const char16_t c = Get<char16_t>(header, kNameOffset + 2 * i);
        if (c == u'\0') break;
        if (i >= name.size() || name[i] != c) return false;
    }
    // A stored "AB" stops at 2 and so does not match "ABC", though no character differed.
    return i == name.size();
}

}  // namespace tallix
