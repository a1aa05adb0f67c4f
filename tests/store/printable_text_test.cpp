// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/printable_text.h"

#include <gtest/gtest.h>

namespace tallix {
namespace {

// Feeds raw bytes to PrintableText and compares the result with the escaped text in the same row;
// both are std::string, so a row can hold a NUL.
struct TextCase {
    const char* name;
    std::string text;
    std::string shown;
};

TEST(PrintableText, ControlBytesBrokenUtf8AndTheBackslashAreEscaped) {
    // An escaped byte becomes a backslash, x and two capital hex digits, so 0x1B turns into four
    // characters. The NUL row passes the length 4, as a plain literal would end at the NUL.
    const TextCase cases[] = {
        {"plain text", "no table \"TallixConfig\"", "no table \"TallixConfig\""},
        {"whole UTF-8 characters", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"terminal controls", "a\x1B[2Jb\x07\n\t", "a\\x1B[2Jb\\x07\\x0A\\x09"},
        {"NUL and DEL", std::string("x\0y\x7F", 4), "x\\x00y\\x7F"},
        {"a stray continuation byte",
         "a\x80"
         "b",
         "a\\x80b"},
        {"a cut sequence at the end", "a\xE2\x82", "a\\xE2\\x82"},
        {"a lead byte before a non-continuation", "\xC3(", "\\xC3("},
        {"a byte that never leads", "\xFF\xFE", "\\xFF\\xFE"},
        {"the backslash", "C:\\x", "C:\\x5Cx"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintableText(c.text), c.shown);
    }
}

}  // namespace
}  // namespace tallix
