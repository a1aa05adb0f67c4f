// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/registry_migration.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "core/records.h"
#include "platform/registry.h"
#include "store/old_preferences.h"
#include "store/record_store.h"

namespace tallix {

namespace {

constexpr const char* kReleaseKey = "Software\\Vel\\Tallix";
constexpr const char* kObsoleteKey = "Software\\Plomet\\Tallix";
constexpr const char* kPreferencesValue = "saved_0";
constexpr const char* kRegistersValue = "saved_1";
constexpr const char* kUserKeysValue = "saved_3";
constexpr const char* kMacroValue = "saved_4";

// One old value as read: the bytes delivered, zero beyond them.
template <size_t N>
struct OldValue {
    std::array<uint8_t, N> bytes{};
    RegistryValue read{RegistryStatus::Missing};

    bool Found() const { return read.status == RegistryStatus::Found; }
    // A value larger than its buffer is cut to the buffer, as a stored record is.
    size_t Delivered() const { return Found() ? std::min(read.size, N) : 0; }
};

struct OldValues {
    OldValue<kOldPreferencesSize> preferences;
    OldValue<sizeof(RegisterFile)> registers;
    OldValue<sizeof(UserKeysRecord)> userKeys;
    OldValue<sizeof(MacroRecord)> macro;
};

template <typename T>
void CopyOut(T& field, const uint8_t* bytes, size_t offset) {
    std::memcpy(&field, bytes + offset, sizeof field);
}

// ---- registers -------------------------------------------------------------

// Versions 2 to 4 kept the registers in a layout of their own.
namespace old_layout {
constexpr size_t kMemoryValue = 8;
constexpr size_t kCashFlowIndex = 16;
constexpr size_t kRegisters = 24;
constexpr size_t kRegisterCount = 116;
constexpr size_t kRegisterTags = 952;
constexpr size_t kCashFlowCounts = 1152;
constexpr uint16_t kConvertedVersion = 5;
}  // namespace old_layout

using RegisterBytes = std::array<uint8_t, sizeof(RegisterFile)>;

RegisterBytes ConvertOldRegisterLayout(const RegisterBytes& old) {
    RegisterBytes converted{};
    const auto move = [&](size_t from, size_t to, size_t bytes) {
        std::memcpy(converted.data() + to, old.data() + from, bytes);
    };
    std::memcpy(converted.data(), &old_layout::kConvertedVersion, sizeof old_layout::kConvertedVersion);
    move(old_layout::kMemoryValue, offsetof(RegisterFile, memoryValue), sizeof(double));
    move(old_layout::kCashFlowIndex, offsetof(RegisterFile, cfLast), sizeof(int16_t));
    move(old_layout::kRegisterTags, offsetof(RegisterFile, regTag), sizeof(RegisterFile::regTag));
    move(old_layout::kCashFlowCounts, offsetof(RegisterFile, cfCount), sizeof(RegisterFile::cfCount));
    move(old_layout::kRegisters, offsetof(RegisterFile, reg), old_layout::kRegisterCount * sizeof(double));
    return converted;
}

// The migration fills the live records and stores them; the loader reads
// them back right after, so nothing else sees the intermediate state.
void MigrateRegisters(const OldValue<sizeof(RegisterFile)>& value) {
    if (!value.Found()) {
        // Without a registers value the registers start as on a first start:
        // zeros would leave P/YR and the date constants at 0.
        SetRegisterDefaults();
        return;
    }
    RegisterBytes bytes = value.bytes;
    uint16_t version = 0;
    std::memcpy(&version, bytes.data(), sizeof version);
    const bool oldLayout = value.Delivered() >= 2 && version >= 2 && version <= 4;
    if (oldLayout) bytes = ConvertOldRegisterLayout(bytes);

    const uint8_t* b = bytes.data();
    g_regs = RegisterFile{};
    g_regs.regVersion = kRecordVersion;
    CopyOut(g_regs.cfLast, b, offsetof(RegisterFile, cfLast));
    CopyOut(g_regs.memoryValue, b, offsetof(RegisterFile, memoryValue));
    CopyOut(g_regs.memoryTag, b, offsetof(RegisterFile, memoryTag));
    CopyOut(g_regs.regTag, b, offsetof(RegisterFile, regTag));
    CopyOut(g_regs.cfCount, b, offsetof(RegisterFile, cfCount));
    CopyOut(g_regs.reg, b, offsetof(RegisterFile, reg));
    if (oldLayout) ClearDates();
}

void MigrateUserKeys(const OldValue<sizeof(UserKeysRecord)>& value) {
    if (value.Found() && value.read.size == sizeof(UserKeysRecord)) {
        std::memcpy(&g_userKeys, value.bytes.data(), sizeof g_userKeys);
    } else {
        SetUserKeyDefaults();
    }
}

void MigrateMacro(const OldValue<sizeof(MacroRecord)>& value) {
    SetMacroDefaults();
    g_macro.macroVersion = kMacroVersion;
    uint16_t count = 0;
    std::memcpy(&count, value.bytes.data(), sizeof count);
    if (value.Delivered() > 2 && count != 0) {
        // The old value has room for no more codes than the record.
        g_macro.macroLength = count < kMacroSlots ? count : kMacroSlots;
        std::memcpy(g_macro.macroKeys.data(), value.bytes.data() + offsetof(MacroRecord, macroKeys),
                    g_macro.macroLength * sizeof(int32_t));
    }
}

MigrationResult Defer(const std::string& what) {
    const std::string note = "tallix: the registry's " + what +
                             " of an earlier release cannot be read; its settings are carried over at a later start\n";
    std::fputs(note.c_str(), stderr);
    return MigrationResult::Deferred;
}

// Reads the four values; the first one that exists but cannot be read, or
// nothing.
std::optional<std::string> ReadOldValues(const RegistryKey& key, OldValues& values) {
    values.preferences.read = ReadRegistryValue(key, kPreferencesValue, values.preferences.bytes);
    values.registers.read = ReadRegistryValue(key, kRegistersValue, values.registers.bytes);
    values.userKeys.read = ReadRegistryValue(key, kUserKeysValue, values.userKeys.bytes);
    values.macro.read = ReadRegistryValue(key, kMacroValue, values.macro.bytes);
    const std::pair<const char*, RegistryStatus> statuses[] = {
        {kPreferencesValue, values.preferences.read.status},
        {kRegistersValue, values.registers.read.status},
        {kUserKeysValue, values.userKeys.read.status},
        {kMacroValue, values.macro.read.status},
    };
    for (const auto& [name, status] : statuses) {
        if (status == RegistryStatus::Unreadable) return "value \"" + std::string(name) + "\"";
    }
    return std::nullopt;
}

}  // namespace

MigrationResult MigrateRegistryPreferences() {
    const OpenedRegistryKey opened = OpenRegistryKey(kReleaseKey);
    if (opened.status == RegistryStatus::Unreadable) return Defer("key \"" + std::string(kReleaseKey) + "\"");
    if (!opened.key) return MigrationResult::NothingToMigrate;
    OldValues values;
    const std::optional<std::string> unreadable = ReadOldValues(*opened.key, values);
    if (values.preferences.read.status == RegistryStatus::Missing) return MigrationResult::NothingToMigrate;
    // Half a migration would be final: the configuration record it stores
    // keeps the migration from running again.
    if (unreadable) return Defer(*unreadable);

    OldPreferences prefs = ReadOldPreferences(values.preferences.bytes);
    UpgradeOldPreferences(prefs, values.preferences.Delivered());
    g_config = ConfigFromOldPreferences(prefs);
    MigrateRegisters(values.registers);
    MigrateUserKeys(values.userKeys);
    MigrateMacro(values.macro);

    // All four records or none: a configuration record without the rest
    // would keep the migration from running again and lose the registers.
    const bool ownTransaction = !StoreInTransaction() && BeginStoreTransaction();
    WriteRecord(&g_config, sizeof g_config, record_id::kConfig);
    WriteRecord(&g_regs, sizeof g_regs, record_id::kRegisters);
    WriteRecord(&g_userKeys, sizeof g_userKeys, record_id::kUserKeys);
    WriteRecord(&g_macro, sizeof g_macro, record_id::kMacro);
    if (ownTransaction) CommitStoreTransaction();
    return MigrationResult::Migrated;
}

void RemoveObsoleteRegistryKey() { DeleteRegistryKey(kObsoleteKey); }

}  // namespace tallix
