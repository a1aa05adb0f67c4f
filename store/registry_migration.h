// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-time carry-over of an earlier release's registry values into the
// record store, and the removal of an older release's key.

namespace tallix {

enum class MigrationResult {
    NothingToMigrate,  // there is no preferences value "saved_0"
    Migrated,          // records 1, 3, 4 and 5 are stored
    Deferred,          // a value exists but cannot be read: nothing is stored, and
                       // the next start, finding no configuration record, tries again
};

// Reads the values "saved_0", "saved_1", "saved_3" and "saved_4" of the key
// "Software\Vel\Tallix" and stores them as records 1, 3, 5 and 4 in one
// transaction. A deferral is reported on standard error. Called by LoadState
// when there is no configuration record.
MigrationResult MigrateRegistryPreferences();

// Deletes "Software\Plomet\Tallix", whether or not it exists; run at every start.
void RemoveObsoleteRegistryKey();

}  // namespace tallix
