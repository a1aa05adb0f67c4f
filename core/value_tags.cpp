// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/value_tags.h"

#include <algorithm>
#include <vector>

namespace tallix {

namespace {

static_assert(kNamedTagCount < 255, "a row number and the empty mark must fit a byte");

// Every key asks for the kind of its operands' tags, mostly of tag 0 which has
// no row: scanning the table for each question was the larger part of the cost
// of a typed digit. Slot t holds 1 + the first row of tag t, or 0.
std::vector<uint8_t> BuildTagIndex() {
    ValueTag highest = 0;
    for (const TagInfo& info : kNamedTags) highest = std::max(highest, info.tag);
    std::vector<uint8_t> index(size_t{highest} + 1, 0);
    for (size_t row = kNamedTags.size(); row-- > 0;) index[kNamedTags[row].tag] = static_cast<uint8_t>(row + 1);
    return index;
}

const TagInfo* FindTag(ValueTag tag) {
    static const std::vector<uint8_t> index = BuildTagIndex();
    if (tag >= index.size() || index[tag] == 0) return nullptr;
    return &kNamedTags[index[tag] - 1u];
}

}  // namespace

std::optional<std::string_view> TagName(ValueTag tag) {
    if (const TagInfo* info = FindTag(tag)) return info->name;
    return std::nullopt;
}

UnitKind TagKind(ValueTag tag) {
    const TagInfo* info = FindTag(tag);
    return info ? static_cast<UnitKind>(info->category) : UnitKind::None;
}

}  // namespace tallix
