// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving and loading the global records through the record store.

namespace tallix {

// Writes every record whose changed flag is set, and the engine record every
// time, in one transaction: the one the caller began (which this commits),
// or its own. A record or tape row the store holds as it is already is left
// alone, so a save after which nothing changed writes nothing. False when the store is not open or the write failed;
// the changed flags then stay set so that the next save tries again.
bool SaveState();

// Reads every record, replacing a missing, mis-sized or wrong-version block by
// its defaults and any value that would lead later code out of its tables by
// a safe one. When no configuration record exists the registry values of an
// earlier release are migrated first, all of it inside the caller's open
// transaction when there is one; when one of them exists but cannot be read,
// the defaults are used and not stored, so that the next start tries the
// migration again. Returns whether earlier preferences existed (false on a
// first start).
bool LoadState();

}  // namespace tallix
