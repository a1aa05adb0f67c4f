// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/key_names.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace tallix::cli {

namespace {

// The operators of an expression are one-character names (+ - * / = ( ) ^),
// most of a stream's words: they are found by their byte, the rest hashed.
// A name is kept before an alias that repeats it.
class NameIndex {
public:
    // The first entry wins in both containers: a slot is filled only while it is negative, and
    // emplace leaves an existing key alone. Rows are taken in table order, in each the name before
    // the alias.
    NameIndex() {
        for (const FunctionCodeInfo& info : kFunctionCodes) {
            for (std::string_view name : {info.keyName, info.keyAlias}) {
                if (name.size() == 1) {
                    // Plain char may be signed, so without the cast a byte above 127 could index
                    // below the array.
                    int16_t& slot = byByte_[static_cast<unsigned char>(name[0])];
                    if (slot < 0) slot = static_cast<int16_t>(info.code);
                } else if (!name.empty()) {
                    // The map keeps views, not copies, so the texts of kFunctionCodes must outlive
                    // the index.
                    longer_.emplace(name, info.code);
                }
            }
        }
    }

    std::optional<FunctionCode> Find(std::string_view name) const {
        if (name.size() == 1) {
            const int16_t code = byByte_[static_cast<unsigned char>(name[0])];
            if (code < 0) return std::nullopt;
            return code;
        }
        const auto found = longer_.find(name);
        if (found == longer_.end()) return std::nullopt;
        return found->second;
    }

private:
    // The empty mark is -1 because 0 is a real code, that of the digit key 0.
    std::array<int16_t, 256> byByte_ = FilledWithNone();
    std::unordered_map<std::string_view, FunctionCode> longer_;

    static constexpr std::array<int16_t, 256> FilledWithNone() {
        std::array<int16_t, 256> none{};
        none.fill(-1);
        return none;
    }
};

}  // namespace

std::optional<FunctionCode> CodeOfKeyName(std::string_view name) {
    // Built on the first call and shared by later ones.
    static const NameIndex index;
    return index.Find(name);
}

std::string KeyTable() {
    std::string table = "code\tname\talias\tlabel\n";
    for (const FunctionCodeInfo& info : kFunctionCodes) {
        table += std::to_string(info.code);
        // An empty alias still gets its tab, so the label stays in the fourth column.
        for (std::string_view field : {info.keyName, info.keyAlias, info.label}) {
            table += '\t';
            table += field;
        }
        table += '\n';
    }
    return table;
}

}  // namespace tallix::cli
