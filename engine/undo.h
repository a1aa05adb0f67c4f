// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ten levels of undo and redo over whole-state snapshots.

namespace tallix {

void BeginKey();  // the before-copy of the live state
// For a key whose value is put in place before ProcessKey runs it (a date
// picked in its dialog): the before-copy now, which that key's BeginKey keeps.
void BeginKeyBeforeItsValue();
void PushUndo();  // an undo step, if the key changed anything
bool Undo();      // false when there was nothing to undo
bool Redo();      // false when there was nothing to redo
bool CanUndo();
bool CanRedo();
// Empties both lists and keeps steps again (a new process, or a test
// starting clean).
void ResetUndo();
// For a front end that knows no Undo or Redo will come any more (the rest
// of a script holds none): empties both lists, and the keys from now on take
// no before-copy and make no step, until ResetUndo. A key then costs no copy
// of the records that only an Undo would have read.
void KeepNoUndo();

}  // namespace tallix
