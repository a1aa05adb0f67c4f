/*
 * Finds a tag by linear search of kNamedTags, the first match winning; a tag not listed there has
 * no name and the kind UnitKind::None.
 */
#include "engine/value_tags.h"

namespace tallix {

namespace {
const TagInfo* FindTag(ValueTag tag) {
    for (const TagInfo& info : kNamedTags) {
        if (info.tag == tag) return &info;
    }
    return nullptr;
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
