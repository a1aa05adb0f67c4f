// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "functions/unit_tags.h"
#include "tests/support/store_fixture.h"

namespace tallix {
namespace {

using testing::Bytes;
using testing::BytesOf;
using testing::RawRows;
using testing::StoreTest;
using testing::WriteFileBytes;

// Plays an earlier release by writing its values as files saved_0 (preferences), saved_1
// (registers), saved_3 (user keys) and saved_4 (macro), then starts with OpenAndLoad. The result
// is checked in the global records and in the raw rows of the store. Value 0 decides whether there
// is anything to migrate, so tests of the other values write a plain one first.
class Migration : public StoreTest {
protected:
    void PutValue(int n, const Bytes& bytes) {
        WriteFileBytes(RegistryRoot() / "Software" / "Vel" / "Tallix" / ("saved_" + std::to_string(n)), bytes);
    }
    // Called between the cases of a loop, so that a configuration stored by one case does not stop
    // the migration in the next. The store is closed before its folder is deleted.
    void StartOver() {
        CloseStore();
        std::filesystem::remove_all(Dir());
    }
};

// Copies with memcpy because an offset need not be aligned for T. The width written is that of T,
// so callers name the type where the argument would otherwise be a plain int. The bounds are not
// checked: offset plus size must lie within the bytes.
template <typename T>
void Put(Bytes& bytes, size_t offset, T value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
}

// An old preferences value: version, flags A, stack size, word B, word C.
Bytes Preferences(uint16_t version, uint16_t a, uint8_t stack, uint16_t b, uint16_t c) {
    Bytes bytes(160, 0);
    Put(bytes, 0, version);
    Put(bytes, 2, a);
    bytes[4] = stack;
    Put(bytes, 12, b);
    Put(bytes, 14, c);
    return bytes;
}

struct PreferencesCase {
    const char* name;
    Bytes value;
    ConfigRecord config;
};

TEST_F(Migration, PreferencesOfEveryVersionBecomeTheConfiguration) {
    // The stack size sits in the third word from bit 2 up: 16 gives the 0x40 in 0x45C3, and 8 with
    // the RPN bit gives 0x0021. The sizes 12 and 9 of versions 2 and 1 come out as 4, and so does
    // the one-byte value, which holds no size: 0x0010.
    const PreferencesCase cases[] = {
        // A: RPN, comma, sticky, Fixed, 4 digits, bit 12, precedence; B:
        // hundred registers, long date, tap fields 5, 2, 7 for the last step;
        // C: left tap field 3. Every step runs, up to 5 → 6, so the tap fields
        // end up as B's.
        {"version 2 through the whole chain",
         Preferences(2, 0x30BF, 12, 0x9D2B, 0x400D),
         {7, 0, 0x5E93, 0x000B, 0x388B, 0, 0x0001}},
        {"version 1 with its tap flag",
         Preferences(1, 0x2000, 9, 0x0020, 0x0038),
         {7, 0, 0x0290, 0x0002, 0x0001, 0, 0}},
        {"version 6 as it is", Preferences(6, 0x2089, 16, 0x8031, 0x0C84), {7, 0, 0x45C3, 0x0003, 0x1882, 0, 0}},
        {"an unknown version as it is", Preferences(9, 0x0001, 8, 0x0001, 0), {7, 0, 0x0021, 0x0002, 0, 0, 0}},
        {"a value of one byte as it is", Bytes{3}, {7, 0, 0x0010, 0, 0, 0, 0}},
    };
    for (const PreferencesCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        PutValue(0, c.value);
        EXPECT_TRUE(OpenAndLoad()) << "earlier preferences existed";
        EXPECT_EQ(BytesOf(g_config), BytesOf(c.config));
        const auto stored = RawRows(StorePath(), "TallixConfig");
        // The row is there without a SaveState: the migration itself stores what it converted, in
        // the current record's size and not the old 160 bytes.
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].data.size(), sizeof(ConfigRecord));
        EXPECT_EQ(RawRows(StorePath(), "TallixState").size(), 3u) << "registers, user keys and macro";
    }
}

TEST_F(Migration, OldRegisterLayoutsAreConvertedAndGetTheDateDefaults) {
    for (const uint16_t version : {2, 3, 4}) {
        SCOPED_TRACE(version);
        StartOver();
        PutValue(0, Preferences(6, 0, 4, 0, 0));
        // The old layout: version at 0, memory value at 8, cfLast at 16, 116 registers from 24,
        // 100 tags from 952 and 100 counts from 1152. Each block starts where the one before ends:
        // 24 + 116 * 8 = 952, and 952 + 100 * 2 = 1152.
        Bytes old(1616, 0);
        Put(old, 0, version);
        Put(old, 8, 42.5);
        Put<int16_t>(old, 16, 3);
        for (int i = 0; i < 116; ++i) Put(old, 24 + 8 * i, i + 0.5);
        for (int i = 0; i < 100; ++i) {
            // Neighbouring entries differ, so a table read from a shifted offset would show up.
            Put<uint16_t>(old, 952 + 2 * i, static_cast<uint16_t>(1900 + i % 10));
            Put<int32_t>(old, 1152 + 4 * i, i % 4);
        }
        PutValue(1, old);
        ASSERT_TRUE(OpenAndLoad());
        EXPECT_EQ(g_regs.cfLast, 3);
        EXPECT_EQ(g_regs.memoryValue, 42.5);
        EXPECT_EQ(g_regs.memoryTag, 0);
        for (int i = 0; i < 116; ++i) EXPECT_EQ(g_regs.reg[i], i + 0.5) << i;
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(g_regs.regTag[i], 1900 + i % 10) << i;
            EXPECT_EQ(g_regs.cfCount[i], i % 4) << i;
        }
        // These registers are not among the 116 old ones, so the migration has to supply them.
        // 30.4375 is 365.25 / 12.
        const double dates[] = {0, 0, 0, 365.25, 30.4375, 7, 24, 30};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(g_regs.reg[reg::kDate + i], dates[i]) << reg::kDate + i;
    }
}

TEST_F(Migration, RegistersOfTheCurrentLayoutAreTakenAsTheyAre) {
    for (const uint16_t version : {5, 7}) {
        SCOPED_TRACE(version);
        StartOver();
        PutValue(0, Preferences(6, 0, 4, 0, 0));
        RegisterFile stored{};
        stored.regVersion = version;
        stored.cfLast = 2;
        stored.memoryValue = 1.5;
        stored.memoryTag = unit_tag::kMeters;
        stored.regTag[4] = unit_tag::kFeet;
        stored.cfCount[1] = 6;
        stored.reg[5] = 5.5;
        // Differs from the default 365.25, so filling in the date defaults here would be noticed.
        stored.reg[reg::kDpy] = 360;
        stored.reg[reg::kFps] = 25;
        PutValue(1, BytesOf(stored));
        ASSERT_TRUE(OpenAndLoad());
        // The version is the one field that may change: 5 is raised to 7, and the rest has to
        // match byte for byte.
        stored.regVersion = 7;
        EXPECT_EQ(BytesOf(g_regs), BytesOf(stored)) << "the date constants stay as stored";
    }
}

TEST_F(Migration, WithoutARegistersValueTheRegistersStartFresh) {
    PutValue(0, Preferences(6, 0, 4, 0, 0));
    ASSERT_TRUE(OpenAndLoad());
    EXPECT_EQ(g_regs.reg[reg::kPYR], 12.0);
    EXPECT_EQ(g_regs.reg[reg::kDpy], 365.25);
    // -1 and not 0, so a record that was merely zeroed would fail here.
    EXPECT_EQ(g_regs.cfLast, -1);
}

TEST_F(Migration, UserKeysNeedTheirExactSize) {
    Bytes keys(96, 0);
    for (int i = 0; i < 24; ++i) Put<int32_t>(keys, 4 * static_cast<size_t>(i), 100 + i);
    // 24 keys of 4 bytes make 96. One byte less or more drops the whole value; unlike a macro, it
    // is not cut to what fits.
    for (const size_t size : {95, 96, 97}) {
        SCOPED_TRACE(size);
        StartOver();
        PutValue(0, Preferences(6, 0, 4, 0, 0));
        Bytes value = keys;
        value.resize(size, 0);
        PutValue(3, value);
        ASSERT_TRUE(OpenAndLoad());
        EXPECT_EQ(g_userKeys.keys[0], size == 96 ? 100 : kNoFunction);
        EXPECT_EQ(g_userKeys.keys[23], size == 96 ? 123 : kNoFunction);
    }
}

TEST_F(Migration, TheMacroKeepsAtMostItsPlaces) {
    struct MacroCase {
        const char* name;
        uint16_t count;
        size_t size;
        int length;
    };
    // The length is the smallest of the stored count, the 63 places and the keys really present.
    // 16 bytes are 4 before the keys and 12 of keys, so 3; 2 bytes hold no key, whatever the count
    // says.
    const MacroCase cases[] = {
        {"a count above the places", 70, 256, 63},
        {"a short macro", 3, 16, 3},
        {"nothing but the count", 5, 2, 0},
        {"a count of zero", 0, 256, 0},
    };
    for (const MacroCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        PutValue(0, Preferences(6, 0, 4, 0, 0));
        Bytes value(256, 0);
        Put(value, 0, c.count);
        // Starts at 1, so a stored key differs from the 0 of an unused place.
        for (int i = 0; i < 63; ++i) Put<int32_t>(value, 4 + 4 * i, i + 1);
        value.resize(c.size);
        PutValue(4, value);
        ASSERT_TRUE(OpenAndLoad());
        EXPECT_EQ(g_macro.macroVersion, 2);
        ASSERT_EQ(g_macro.macroLength, c.length);
        for (int i = 0; i < c.length; ++i) EXPECT_EQ(g_macro.macroKeys[i], i + 1);
        for (int i = c.length; i < 63; ++i) EXPECT_EQ(g_macro.macroKeys[i], 0);
    }
}

TEST_F(Migration, RunsOnceAndOnlyWhenThePreferencesValueExists) {
    PutValue(1, BytesOf(RegisterFile{}));
    EXPECT_FALSE(OpenAndLoad()) << "registers alone are nothing to migrate";
    EXPECT_EQ(g_regs.reg[reg::kPYR], 12.0);
    EXPECT_TRUE(RawRows(StorePath(), "TallixConfig").empty());

    StartOver();
    PutValue(0, Preferences(6, 0x0001, 8, 0, 0));
    ASSERT_TRUE(OpenAndLoad());
    ASSERT_TRUE(SaveState());
    CloseStore();
    // A size other than the migrated 8 shows which source the second start used.
    PutValue(0, Preferences(6, 0, 12, 0, 0));
    EXPECT_TRUE(OpenAndLoad());
    EXPECT_EQ(RpnStackSize(), 8) << "the stored configuration wins from then on";
}

// An unreadable value once gave the defaults, the defaults were stored as the
// configuration, and the earlier release's settings were never carried over.
TEST_F(Migration, AValueThatCannotBeReadIsCarriedOverAtALaterStart) {
    for (const int n : {0, 1, 3, 4}) {
        SCOPED_TRACE("saved_" + std::to_string(n));
        StartOver();
        // Indexed by the number of the value; 2 has no value and stays empty. The macro holds a
        // count of 1 and, from byte 4, the key 45.
        const Bytes values[5] = {
            Preferences(6, 0x0001, 8, 0, 0), BytesOf(RegisterFile{}), {}, Bytes(96, 0), Bytes{1, 0, 0, 0, 45, 0, 0, 0}};
        for (const int v : {0, 1, 3, 4}) PutValue(v, values[v]);
        // A folder in the value's place: there, but not readable as a value.
        const std::filesystem::path value =
            RegistryRoot() / "Software" / "Vel" / "Tallix" / ("saved_" + std::to_string(n));
        std::filesystem::remove(value);
        std::filesystem::create_directory(value);

        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(OpenAndLoad()) << "earlier preferences exist: no first-start dialog";
        const std::string note = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(note.find("saved_" + std::to_string(n)), std::string::npos) << note;
        // Holds for each n, also when value 0 itself could be read: one unreadable value puts off
        // the whole migration rather than carrying over a part.
        EXPECT_EQ(g_config.config1, 0x290) << "the defaults for now";
        // The save reports success but leaves the configuration out. A stored configuration would
        // win at the next start, and the earlier settings would be lost for good.
        ASSERT_TRUE(SaveState());
        EXPECT_TRUE(RawRows(StorePath(), "TallixConfig").empty()) << "the defaults are not stored";
        CloseStore();

        std::filesystem::remove(value);
        PutValue(n, values[n]);
        ASSERT_TRUE(OpenAndLoad());
        EXPECT_EQ(RpnStackSize(), 8) << "migrated at the next start";
        EXPECT_EQ(g_macro.macroLength, 1);
        EXPECT_EQ(g_macro.macroKeys[0], 45);
        EXPECT_EQ(RawRows(StorePath(), "TallixConfig").size(), 1u);
    }
}

TEST_F(Migration, AKeyBehindALinkIsNotReadAndTheMigrationWaits) {
    const std::filesystem::path outside = Dir() / "outside";
    // Sound preferences with RPN and 8 levels: had they been read through the link, config1 would
    // not be the default 0x290.
    WriteFileBytes(outside / "Tallix" / "saved_0", Preferences(6, 0x0001, 8, 0, 0));
    std::filesystem::create_directories(RegistryRoot() / "Software");
    std::filesystem::create_directory_symlink(outside, RegistryRoot() / "Software" / "Vel");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(OpenAndLoad());
    const std::string note = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("symbolic link"), std::string::npos) << note;
    EXPECT_EQ(g_config.config1, 0x290) << "nothing read through the link";
    ASSERT_TRUE(SaveState());
    EXPECT_TRUE(RawRows(StorePath(), "TallixConfig").empty());
}

}  // namespace
}  // namespace tallix
