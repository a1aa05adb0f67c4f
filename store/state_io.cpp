// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/state_io.h"

#include <cstring>

#include "core/records.h"
#include "store/load_sanitizer.h"
#include "store/record_store.h"
#include "store/registry_migration.h"
#include "store/tape_store.h"

namespace tallix {

namespace {

struct SavedBlock {
    RecordId id;
    void* data;
    size_t size;
    bool* dirty;  // null: written at every save
    uint16_t* version;
    uint16_t versionValue;
};

// In the order of writing.
const SavedBlock kSavedBlocks[] = {
    {record_id::kConfig, &g_config, sizeof g_config, &g_configDirty, &g_config.configVersion, kRecordVersion},
    {record_id::kRegisters, &g_regs, sizeof g_regs, &g_regDirty, &g_regs.regVersion, kRecordVersion},
    {record_id::kWideSums, &g_wideSums, sizeof g_wideSums, &g_regDirty, &g_wideSums.wideVersion, kWideSumsVersion},
    {record_id::kUserKeys, &g_userKeys, sizeof g_userKeys, &g_userKeysDirty, nullptr, 0},
    {record_id::kMacro, &g_macro, sizeof g_macro, &g_macroDirty, &g_macro.macroVersion, kMacroVersion},
    {record_id::kState, &g_calc, sizeof g_calc, nullptr, &g_calc.version, kRecordVersion},
};

struct Delivered {
    bool found;
    size_t size;  // bytes the record held, up to the block's size
};

// Reads a record into its block; the bytes not delivered are zero.
template <typename Record>
Delivered ReadBlock(Record& record, RecordId id) {
    std::memset(&record, 0, sizeof record);
    size_t size = sizeof record;
    const bool found = ReadRecord(&record, size, id);
    return {found, size};
}

}  // namespace

bool SaveState() {
    if (!StoreInTransaction() && !BeginStoreTransaction()) return false;
    for (const SavedBlock& block : kSavedBlocks) {
        if (block.dirty != nullptr && !*block.dirty) continue;
        if (block.version != nullptr) *block.version = block.versionValue;
        if (!WriteRecord(block.data, block.size, block.id)) break;
    }
    SaveTape();
    if (!CommitStoreTransaction()) return false;
    for (const SavedBlock& block : kSavedBlocks) {
        if (block.dirty != nullptr) *block.dirty = false;
    }
    return true;
}

bool LoadState() {
    // One transaction: the records come from one save even while another
    // process saves, and a migration stores all of its records or none. A
    // transaction the caller holds already is that one.
    const bool grouped = !StoreInTransaction() && BeginStoreTransaction();
    bool earlierPreferences = true;
    Delivered config = ReadBlock(g_config, record_id::kConfig);
    MigrationResult migration = MigrationResult::Migrated;
    if (!config.found) {
        migration = MigrateRegistryPreferences();
        earlierPreferences = migration != MigrationResult::NothingToMigrate;
        config = ReadBlock(g_config, record_id::kConfig);
    }
    if (config.size != sizeof g_config || g_config.configVersion != kRecordVersion) {
        SetConfigDefaults();
        // Stored, the defaults would end a migration that could not read the
        // old values this time.
        g_configDirty = migration != MigrationResult::Deferred;
    }
    ClampRpnStackSize();

    const bool registersRead =
        ReadBlock(g_regs, record_id::kRegisters).size == sizeof g_regs && g_regs.regVersion == kRecordVersion;
    if (!registersRead) SetRegisterDefaults();
    // A store from before the wide sums, or sums without the registers they
    // were kept with: the statistics use the registers.
    if (!registersRead || ReadBlock(g_wideSums, record_id::kWideSums).size != sizeof g_wideSums ||
        g_wideSums.wideVersion != kWideSumsVersion) {
        SetWideSumsDefaults();
    }

    if (ReadBlock(g_userKeys, record_id::kUserKeys).size != sizeof g_userKeys) {
        SetUserKeyDefaults();
        g_userKeysDirty = true;
    }

    if (ReadBlock(g_macro, record_id::kMacro).size != sizeof g_macro) {
        SetMacroDefaults();
        g_macroDirty = true;
    }

    if (ReadBlock(g_calc, record_id::kState).size != sizeof g_calc || g_calc.version != kRecordVersion) {
        SetStateDefaults();
    }

    LoadTape();
    if (grouped) CommitStoreTransaction();

    SanitizeLoadedRecords();
    return earlierPreferences;
}

}  // namespace tallix
