// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a command of a front end meets the record store (behind Calculator):
// the store is taken before the command and committed after it, and a state
// another process committed in between is read first.

#include <string>

#include "frontend/calculator.h"

namespace tallix {

// What taking the store for a command found.
struct CommandStart {
    bool reloaded = false;   // another process's state was read first
    bool rewriting = false;  // the whole state goes to a new store file (the old one is gone)
};

// Per command: takes the store for writing (reopening one that could not be
// opened before) and, when another process committed since the records were
// read, reads its state and empties the undo lists. When the store's file
// was deleted or replaced while it was open, the records are not read from
// whatever is at the path now: they are the user's work, and all of them are
// written there with the command (see StoreNotice). The reason when the
// store cannot be taken (busy: another program holds it); the command then
// runs on the records as they are. Nothing to do when the whole run holds
// the store.
StoreOutcome BeginCommandOnStore(CommandStart& start, StoreWait wait = StoreWait::Usual);
// Commits what the command changed; the reason when it could not.
StoreOutcome EndCommandOnStore();

// Once after the commit that wrote the whole state to a new store file: what
// happened, for the user. Empty otherwise.
std::string TakeStoreNotice();

// Whether the store needs a command even while nobody types: its file has
// gone from under it (the state is to be written to a new one), or it could
// not be opened (and may be usable now).
bool StoreWantsCommand();

// The idle check behind Calculator::CatchUp, outside any command.
bool CatchUpWithStore();

// SaveCalculator, telling whether another process's state was read first.
StoreOutcome SaveSession(bool& reloaded, StoreWait wait = StoreWait::Usual);

}  // namespace tallix
