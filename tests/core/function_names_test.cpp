// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "core/code_rewrite.h"
#include "core/drawn_labels.h"
#include "core/function_names.h"

namespace tallix {
namespace {

// Checks the table of function names and the labels drawn on the keys against the function codes.
// The name table is indexed by code, so its order is tested first; the later tests look rows up
// through it, group them by name, and compare each integer key with the key it stands in for.
TEST(FunctionNames, EveryCodeHasItsRowInCodeOrder) {
    for (int c = 0; c < kFunctionCodeCount; ++c) {
        const FunctionName& row = kFunctionNames[static_cast<size_t>(c)];
        EXPECT_EQ(row.code, c) << "row " << c << " is out of order";
        // These two stop the test because front() and back() below are undefined on an empty
        // string.
        ASSERT_FALSE(row.name.empty()) << c;
        ASSERT_FALSE(row.does.empty()) << c;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(row.name.front()))) << row.name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(row.does.front()))) << row.does;
        EXPECT_EQ(row.does.back(), '.') << c << ": " << row.does;
    }
    EXPECT_EQ(FindFunctionName(-1), nullptr);
    EXPECT_EQ(FindFunctionName(kNoFunction), nullptr);
    EXPECT_EQ(FindFunctionName(code::kNPV)->name, "Net present value");
}

// Two codes share a name only when they are one function in two forms: the
// register prefixes' one- and two-digit forms and the two clear-key sets.
TEST(FunctionNames, OnlyTheFormsOfOneFunctionShareAName) {
    // Each inner set is a complete group. Codes sharing a name have to equal one group exactly, so
    // a name shared by only two of the three store codes fails too.
    const std::set<std::set<FunctionCode>> forms = {
        {code::kClearAllCA, code::kClearAllCLA},
        {code::kClear, code::kClearKey},
        {code::kStore, code::kStoreOne, code::kStoreTwo},
        {code::kRecall, code::kRecallOne, code::kRecallTwo},
        {code::kExchange, code::kExchangeOne, code::kExchangeTwo},
    };
    std::map<std::string_view, std::set<FunctionCode>> byName;
    for (const FunctionName& row : kFunctionNames) byName[row.name].insert(row.code);
    for (const auto& [name, codes] : byName) {
        if (codes.size() > 1) {
            EXPECT_TRUE(forms.contains(codes)) << "\"" << name << "\" names several functions";
        }
    }
}

TEST(FunctionNames, IntegerTwinsAreNamedAsIntegerKeys) {
    for (FunctionCode c = 0; c < kFunctionCodeCount; ++c) {
        const FunctionCode twin = IntegerTwin(c);
        // IntegerTwin gives back its argument when a code has no twin, so equality means there is
        // nothing to compare.
        if (twin == c) continue;
        EXPECT_TRUE(FindFunctionName(twin)->name.starts_with("Integer ")) << twin;
        EXPECT_TRUE(DrawnLabelOf(twin).integerMark) << twin;
        EXPECT_EQ(DrawnLabelOf(twin).text, DrawnLabelOf(c).text) << twin;
    }
}

TEST(DrawnLabels, WordsOfTheCodeTableBecomeTheGlyphsDrawn) {
    EXPECT_EQ(DrawnLabelOf(code::kSin).text, "sin");
    EXPECT_EQ(DrawnLabelOf(code::kPoint).text, ".");
    // The table's word for this key is replaced by a left arrow, U+2190.
    EXPECT_EQ(DrawnLabelOf(code::kBackspace).text, "\u2190");
    EXPECT_EQ(DrawnLabelOf(code::kStoreOne).text, "STO.");
    EXPECT_EQ(DrawnLabelOf(code::kExchange).text, "x<>");
    EXPECT_FALSE(DrawnLabelOf(code::kAdd).integerMark);
    // The code for no function yields an empty label, so it can be looked up without a check
    // beforehand.
    EXPECT_TRUE(DrawnLabelOf(kNoFunction).text.empty());
}

}  // namespace
}  // namespace tallix
