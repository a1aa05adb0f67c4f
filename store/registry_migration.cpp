#include "store/registry_migration.h"

#include <array>
#include <cstring>
#include <optional>

#include "engine/records.h"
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

// A value larger than its buffer is cut to the buffer, as a stored record is.
template <size_t N>
std::optional<size_t> ReadValue(const RegistryKey& key, const char* name, std::array<uint8_t, N>& buffer) {
    buffer.fill(0);
    const std::optional<size_t> size = ReadRegistryValue(key, name, buffer);
    if (!size) return std::nullopt;
    return *size < N ? *size : N;
}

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
void MigrateRegisters(const RegistryKey& key) {
    RegisterBytes bytes;
    const std::optional<size_t> size = ReadValue(key, kRegistersValue, bytes);
    if (!size) {
        // Without a registers value the registers start as on a first start:
        // zeros would leave P/YR and the date constants at 0.
        SetRegisterDefaults();
        return;
    }
    uint16_t version = 0;
    std::memcpy(&version, bytes.data(), sizeof version);
    const bool oldLayout = *size >= 2 && version >= 2 && version <= 4;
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

void MigrateUserKeys(const RegistryKey& key) {
    std::array<uint8_t, sizeof(UserKeysRecord)> bytes;
    if (ReadRegistryValue(key, kUserKeysValue, bytes) == sizeof bytes) {
        std::memcpy(&g_userKeys, bytes.data(), sizeof g_userKeys);
    } else {
        SetUserKeyDefaults();
    }
}

void MigrateMacro(const RegistryKey& key) {
    std::array<uint8_t, sizeof(MacroRecord)> bytes;
    const std::optional<size_t> size = ReadValue(key, kMacroValue, bytes);
    SetMacroDefaults();
    g_macro.macroVersion = kMacroVersion;
    uint16_t count = 0;
    std::memcpy(&count, bytes.data(), sizeof count);
    if (size && *size > 2 && count != 0) {
        // The old value has room for no more codes than the record.
        g_macro.macroLength = count < kMacroSlots ? count : kMacroSlots;
        std::memcpy(g_macro.macroKeys.data(), bytes.data() + offsetof(MacroRecord, macroKeys),
                    g_macro.macroLength * sizeof(int32_t));
    }
}

}  // namespace

bool MigrateRegistryPreferences() {
    const std::optional<RegistryKey> key = OpenRegistryKey(kReleaseKey);
    if (!key) return false;
    std::array<uint8_t, kOldPreferencesSize> bytes;
    const std::optional<size_t> size = ReadValue(*key, kPreferencesValue, bytes);
    if (!size) return false;

    OldPreferences prefs = ReadOldPreferences(bytes);
    UpgradeOldPreferences(prefs, *size);
    g_config = ConfigFromOldPreferences(prefs);
    MigrateRegisters(*key);
    MigrateUserKeys(*key);
    MigrateMacro(*key);

    // All four records or none: a configuration record without the rest
    // would keep the migration from running again and lose the registers.
    const bool ownTransaction = !StoreInTransaction() && BeginStoreTransaction();
    WriteRecord(&g_config, sizeof g_config, record_id::kConfig);
    WriteRecord(&g_regs, sizeof g_regs, record_id::kRegisters);
    WriteRecord(&g_userKeys, sizeof g_userKeys, record_id::kUserKeys);
    WriteRecord(&g_macro, sizeof g_macro, record_id::kMacro);
    if (ownTransaction) CommitStoreTransaction();
    return true;
}

void RemoveObsoleteRegistryKey() { DeleteRegistryKey(kObsoleteKey); }

}  // namespace tallix
