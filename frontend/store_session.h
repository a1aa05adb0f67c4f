#pragma once
// How a command of a front end meets the record store (behind Calculator):
// the store is taken before the command and committed after it, and a state
// another process committed in between is read first.

#include "frontend/calculator.h"

namespace tallix {

// Per command: takes the store for writing (reopening one that could not be
// opened before) and, when another process committed since the records were
// read, reads its state, empties the undo lists and sets `reloaded`. The
// reason when the store cannot be taken; the command then runs on the
// records as they are. Nothing to do when the whole run holds the store.
StoreOutcome BeginCommandOnStore(bool& reloaded);
// Commits what the command changed; the reason when it could not.
StoreOutcome EndCommandOnStore();

// The idle check behind Calculator::CatchUp, outside any command.
bool CatchUpWithStore();

// SaveCalculator, telling whether another process's state was read first.
StoreOutcome SaveSession(bool& reloaded);

}  // namespace tallix
