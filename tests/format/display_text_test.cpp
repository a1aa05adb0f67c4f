// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/display_text.h"

#include <limits>

#include "functions/unit_tags.h"
#include "tests/support/records_fixture.h"

namespace tallix {
namespace {

using testing::RecordsTest;

class DisplayText : public RecordsTest {};

struct LabelCase {
    const char* name;
    ValueTag tag;
    uint16_t secondTag;
    int16_t cfLast;
    int32_t count;  // cfCount of flow 3
    const char* label;
};

// The cash-flow number and count belong to CFj and Nj only, and only while
// cash flows exist; an index that names no flow adds no count.
const LabelCase kLabelCases[] = {
    {"plain number has no label", kPlainNumber, kNoIndex, -1, 0, ""},
    {"unit name", unit_tag::kMeters, kNoIndex, -1, 0, "meters"},
    {"a square as the key shows it", 1302, kNoIndex, -1, 0, "sum x\u00B2"},
    {"a square of y too", 1304, kNoIndex, -1, 0, "sum y\u00B2"},
    {"a sum without a square", 1305, kNoIndex, -1, 0, "sum xy"},
    {"unnamed tag", 1812, 3, 3, 5, ""},
    {"flow counted once", tag::kCFj, 3, 3, 1, "CFj 3"},
    {"flow counted five times", tag::kCFj, 3, 3, 5, "CFj 3 x5"},
    {"count label has no x", tag::kNj, 3, 3, 5, "Nj 3"},
    {"no cash flows", tag::kCFj, 3, -1, 5, "CFj"},
    {"no index names no flow", tag::kCFj, kNoIndex, 3, 5, "CFj"},
    {"index past the flows", tag::kCFj, 250, 3, 5, "CFj 250"},
    {"index is not a flow of another tag", tag::kPV, 3, 3, 5, "PV"},
};

TEST_F(DisplayText, TagLabel) {
    for (const LabelCase& c : kLabelCases) {
        g_regs.cfLast = c.cfLast;
        g_regs.cfCount[3] = c.count;
        EXPECT_EQ(TagLabel(c.tag, c.secondTag), c.label) << c.name;
    }
}

TEST_F(DisplayText, LineTextJoinsLabelAndNumber) {
    EXPECT_EQ(LineText({false, "", "5."}), "5.");
    EXPECT_EQ(LineText({false, "meters", "0.3048"}), "meters 0.3048");
    EXPECT_EQ(LineText({false, "X: ", "5."}), "X: 5.");
    EXPECT_EQ(LineText({false, "X: CFj 3 x5", "100."}), "X: CFj 3 x5 100.");
    EXPECT_EQ(LineText({true, "", "error"}), "error");
}

TEST_F(DisplayText, StackLineLabels) {
    EXPECT_EQ(StackLineLabel(0), "X: ");
    EXPECT_EQ(StackLineLabel(3), "T: ");
    EXPECT_EQ(StackLineLabel(4), "5: ");
}

// A value that cannot be shown is "error" without any label, fixed or tagged.
TEST_F(DisplayText, ErrorHasNoLabel) {
    g_calc.stackValue[0] = std::numeric_limits<double>::infinity();
    g_calc.stackTag[0] = unit_tag::kMeters;
    const DisplayLine line = StackLine(0, "X: ", false);
    EXPECT_TRUE(line.error);
    EXPECT_EQ(LineText(line), "error");
}

}  // namespace
}  // namespace tallix
