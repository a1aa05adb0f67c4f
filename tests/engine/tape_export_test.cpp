// SPDX-License-Identifier: GPL-3.0-or-later
// The tape as a document: text as the tape shows it, CSV whose fields come
// back whole through a reader of RFC 4180, whatever commas and quotes they hold.

#include <string>
#include <vector>

#include "engine/tape/tape_export.h"
#include "platform/clock.h"
#include "tests/support/csv_reader.h"
#include "tests/support/engine_fixture.h"

namespace tallix {
namespace {

using testing::CsvRecord;
using testing::EngineTest;
using testing::ReadCsv;

// Each test starts with an empty tape and a fixed local time, which gives the time column a single
// known value. The fixed clock is not part of the fixture object, so TearDown switches back for
// the tests that follow.
class TapeDocuments : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ClearTape();
        platform::FixLocalTime({2027, 1, 3, 9, 41, 7});
    }
    void TearDown() override { platform::UseSystemClock(); }
};

struct Printed {
    const char* what;
    std::string_view arrow;
    TapeValue result;
};

TEST_F(TapeDocuments, FieldsWithCommasAndQuotesSurvive) {
    // Commas and quotes turn up in the expression, the number and the label. The last row has
    // fields made of nothing else, where a missing quote or an undoubled one would shift or merge
    // columns.
    const std::vector<Printed> printed = {
        {"2 + 3", kTapeGives, {"5", ""}},
        {"PV", kTapeStores, {"1,000", ""}},
        {"say \"cheese\", twice", kTapeBecomes, {"1,5", "a \"label\", with commas"}},
        {"\"", kTapeGives, {"\"\"", ","}},
    };
    for (const Printed& line : printed) AppendTapeLine(line.what, line.arrow, line.result, 1.0, kPlainNumber, kNoIndex);

    const std::optional<std::vector<CsvRecord>> records = ReadCsv(TapeDocument(TapeFormat::Csv));
    ASSERT_TRUE(records) << TapeDocument(TapeFormat::Csv);
    ASSERT_EQ(records->size(), printed.size() + 1);
    EXPECT_EQ(records->front(), (CsvRecord{"expression", "result", "label", "time"}));
    for (size_t i = 0; i < printed.size(); ++i) {
        const Printed& line = printed[i];
        // The header is record 0, so line i is record i + 1. The arrow has no column of its own
        // and is left out of the CSV.
        EXPECT_EQ((*records)[i + 1],
                  (CsvRecord{line.what, line.result.number, line.result.label, "2027-01-03T09:41:07"}));
    }

    // In the text form expression, arrow and number follow each other with no space added, and the
    // space before a label appears only when there is a label.
    std::string text;
    for (const Printed& line : printed) {
        text += std::string(line.what) + std::string(line.arrow) + line.result.number;
        if (!line.result.label.empty()) text += " " + line.result.label;
        text += "\n";
    }
    EXPECT_EQ(TapeDocument(TapeFormat::Text), text);
}

TEST_F(TapeDocuments, AnEmptyTapeIsAnEmptyTextAndAHeader) {
    EXPECT_EQ(TapeDocument(TapeFormat::Text), "");
    EXPECT_EQ(ReadCsv(TapeDocument(TapeFormat::Csv)),
              (std::vector<CsvRecord>{{"expression", "result", "label", "time"}}));
}

}  // namespace
}  // namespace tallix
