#pragma once
// The one-time carry-over of an earlier release's registry values into the
// record store, and the removal of an older release's key.

namespace tallix {

// Reads the values "saved_0", "saved_1", "saved_3" and "saved_4" of the key
// "Software\Vel\Tallix" and stores them as records 1, 3, 5 and 4 in one
// transaction. False, storing nothing, when the preferences value "saved_0"
// does not exist. Called by LoadState when there is no configuration record.
bool MigrateRegistryPreferences();

// Deletes "Software\Plomet\Tallix", whether or not it exists; run at every start.
void RemoveObsoleteRegistryKey();

}  // namespace tallix
