/*
 * Finds function codes by name through a hash index built from the function-code table, and prints
 * that same table as text. The index keys are views into the table's strings, so the table has to
 * outlive the index.
 */
#include "cli/key_names.h"

#include <unordered_map>

namespace tallix::cli {

namespace {

using NameIndex = std::unordered_map<std::string_view, FunctionCode>;

// emplace keeps an existing entry, so when two rows share a name or alias the earlier row wins.
NameIndex BuildNameIndex() {
    NameIndex index;
    for (const FunctionCodeInfo& info : kFunctionCodes) {
        if (!info.keyName.empty()) index.emplace(info.keyName, info.code);
        if (!info.keyAlias.empty()) index.emplace(info.keyAlias, info.code);
    }
    return index;
}

}  // namespace

std::optional<FunctionCode> CodeOfKeyName(std::string_view name) {
    // Built on the first lookup and reused for the rest of the process.
    static const NameIndex index = BuildNameIndex();
    const auto found = index.find(name);
    if (found == index.end()) return std::nullopt;
    return found->second;
}

std::string KeyTable() {
    std::string table = "code\tname\talias\tlabel\n";
    for (const FunctionCodeInfo& info : kFunctionCodes) {
        table += std::to_string(info.code);
        for (std::string_view field : {info.keyName, info.keyAlias, info.label}) {
            table += '\t';
            table += field;
        }
        table += '\n';
    }
    return table;
}

}  // namespace tallix::cli
