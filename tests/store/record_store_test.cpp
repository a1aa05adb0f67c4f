// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::Bytes;
using testing::RawExecute;
using testing::RawRows;
using testing::StoreTest;

// Works on single rows of TallixState, written and read through the record functions or planted
// with plain SQL. The store is opened before each test but no state is loaded, so a test sees the
// rows it put there itself. A failed open in SetUp is fatal and keeps the test body from running.
class RecordStore : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(OpenStore(StorePath()));
    }
};

// An 80-byte header written out byte by byte, as another tool would.
std::string HeaderHex(uint32_t id, uint16_t type, std::u16string_view name, size_t size = 80, uint16_t reserved = 0) {
    // Offsets: size at 0, the 1 at 2, reserved at 6, id at 8, type at 12, name from 14. That
    // leaves 66 bytes, so a name may have at most 33 UTF-16 units before the copy below runs past
    // the end.
    Bytes header(80, 0);
    header[0] = 80;
    header[2] = 1;
    std::memcpy(&header[6], &reserved, 2);
    std::memcpy(&header[8], &id, 4);
    std::memcpy(&header[12], &type, 2);
    for (size_t i = 0; i < name.size(); ++i) std::memcpy(&header[14 + 2 * i], &name[i], 2);
    // Cutting comes last, so a short header is the plain beginning of a full one: 12 bytes end
    // just before the type, while byte 0 still says 80.
    header.resize(size);
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "x'";
    for (uint8_t b : header) {
        // High half first: 80 is 0x50 and gives "50".
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex + "'";
}

// The oid is chosen by the caller, so a test can tell which row was found. Both hex arguments go
// into the SQL unchanged and must be whole literals such as x'01'.
void InsertRow(const std::filesystem::path& file, int oid, const std::string& headerHex, const char* dataHex) {
    ASSERT_TRUE(RawExecute(file, "INSERT INTO TallixState (oid, header, data) VALUES (" + std::to_string(oid) + ", " +
                                     headerHex + ", " + dataHex + ")"));
}

TEST_F(RecordStore, ReadingCopiesAtMostTheBufferAndSaysHowMuch) {
    const uint8_t data[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(WriteRecord(data, sizeof data, record_id::kRegisters));
    uint8_t buffer[100] = {};
    // The size goes in as the room in the buffer and comes back as the number of bytes copied, so
    // it is set again before each call.
    size_t size = 4;
    ASSERT_TRUE(ReadRecord(buffer, size, record_id::kRegisters));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(buffer[3], 4);
    EXPECT_EQ(buffer[4], 0) << "nothing past the size asked for";
    size = sizeof buffer;
    ASSERT_TRUE(ReadRecord(buffer, size, record_id::kRegisters));
    EXPECT_EQ(size, 10u);
    size = sizeof buffer;
    EXPECT_FALSE(ReadRecord(buffer, size, record_id::kMacro));
    EXPECT_EQ(size, 0u);
}

TEST_F(RecordStore, TheFirstRowWhoseHeaderMatchesIdTypeAndNameWins) {
    InsertRow(StorePath(), 10, HeaderHex(3, 1, u""), "x'01'");
    InsertRow(StorePath(), 11, HeaderHex(3, 0, u"regs"), "x'02'");
    InsertRow(StorePath(), 12, HeaderHex(3, 0, u"", 12), "x'03'");
    InsertRow(StorePath(), 13, HeaderHex(3, 0, u""), "x'04'");
    InsertRow(StorePath(), 14, HeaderHex(3, 0, u""), "x'05'");
    EXPECT_EQ(FindRecord(3, 0, u""), 13) << "other type, other name and a short header do not match";
    EXPECT_EQ(FindRecord(3, 1, u""), 10);
    EXPECT_EQ(FindRecord(3, 0, u"regs"), 11);
    // "reg" is only the start of the stored "regs"; names have to match as a whole.
    EXPECT_EQ(FindRecord(3, 0, u"reg"), std::nullopt);
    EXPECT_EQ(FindRecord(4, 0, u""), std::nullopt);
    uint8_t data = 0;
    size_t size = 1;
    ASSERT_TRUE(ReadRecord(&data, size, 3));
    EXPECT_EQ(data, 4);
}

TEST_F(RecordStore, AWriteKeepsTheHeaderOfAnExistingRecord) {
    const uint8_t first = 1;
    ASSERT_TRUE(WriteRecord(&first, 1, record_id::kState));
    // No WHERE is needed with a single row. The reserved value 0x1234 makes a header that was
    // built anew by the write stand out.
    ASSERT_TRUE(RawExecute(StorePath(), "UPDATE TallixState SET header = " + HeaderHex(2, 0, u"", 80, 0x1234)));
    const Bytes header = RawRows(StorePath(), "TallixState").at(0).header;
    const uint8_t second[3] = {7, 8, 9};
    ASSERT_TRUE(WriteRecord(second, sizeof second, record_id::kState));
    const auto rows = RawRows(StorePath(), "TallixState");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].header, header);
    EXPECT_EQ(rows[0].data, (Bytes{7, 8, 9}));
}

TEST_F(RecordStore, AnEmptyPathIsAPrivateStoreInMemory) {
    // Takes the place of the file store that SetUp opened.
    ASSERT_TRUE(OpenStore({}));
    const uint8_t data[2] = {4, 2};
    ASSERT_TRUE(WriteRecord(data, sizeof data, record_id::kMacro));
    uint8_t back[2] = {};
    size_t size = sizeof back;
    ASSERT_TRUE(ReadRecord(back, size, record_id::kMacro));
    EXPECT_EQ(back[1], 2);
    EXPECT_TRUE(RawRows(StorePath(), "TallixState").empty()) << "nothing reached the file";
}

}  // namespace
}  // namespace tallix
