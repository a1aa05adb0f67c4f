// SPDX-License-Identifier: GPL-3.0-or-later
// Text of any length and content read as a number in every base and word
// type, and pasted as clipboard text; what is then copied must paste back.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "engine/clipboard.h"
#include "format/format.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallix;
    ResetAllRecords();
    fuzz::FuzzInput in(data, size);
    const uint8_t choice = in.Take<uint8_t>();
    SetNumberBase(static_cast<NumberBase>(choice & 3));
    const ValueTag wordType = static_cast<ValueTag>((choice >> 2) % 7 == 6 ? 0 : tag::kU8 + (choice >> 2) % 7);
    const std::string_view text(reinterpret_cast<const char*>(in.Rest()), in.Remaining());
    const double value = ParseEntryText(text, wordType);
    (void)FormatValue(value, wordType, false);
    const bool commaRadix = (choice & 0x80) != 0;
    (void)DecorateNumberText(text.substr(0, 64), wordType, commaRadix);
    if (commaRadix) g_config.config5 |= config5_field::kCommaRadix;
    (void)PasteText(text);
    (void)FormatValue(X(), XTag(), false);
    // Whatever the calculator copies, it takes back.
    if (const std::optional<std::string> copied = CopyText()) {
        if (!PasteText(*copied)) __builtin_trap();
    }
    return 0;
}
