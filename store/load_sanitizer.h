// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A loaded record is a byte copy of whatever the file held. Its version and
// size say nothing about the values inside, and later code indexes tables
// and fixed arrays with them; these rules bring every such value back into
// range, keeping what is sound.

namespace tallix {

// Applies every rule to the live records and sets the changed flag of each
// record it changes, so that the repaired block is written back.
void SanitizeLoadedRecords();

}  // namespace tallix
