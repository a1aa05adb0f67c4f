// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tape in the record store: a table of its own, "TallixTape", beside the
// record tables, whose rows are the newest tape lines. The records do not
// depend on it: a tape table that cannot be read costs the tape and nothing else.
//
// Columns: serial (the line's serial; -1 and -2 hold the expression being
// recorded and the operand it ends with), line (UTF-8 text), value (the
// result's IEEE 754 bits as a 64-bit integer, so that every double, NaN
// included, comes back exactly), tag and idx (the result's tag and index),
// time (the key's local time, YYYY-MM-DDTHH:MM:SS, or empty), result_at and
// label_at (the byte offsets of the result's number and label in line; -1
// and -1 for a line whose offsets are found again from its text). A table
// of the first five columns alone is given the other three on load.

namespace tallix {

// Replaces the tape by the stored one; a table that is missing is created, and
// one that is damaged (other columns, a row that is not a tape line) is made
// anew and the tape starts empty. Called inside the load's transaction.
void LoadTape();

// Writes the tape's changes since the stored one, inside the save's
// transaction. A failure is undone on its own and leaves the records'
// writes alone; the next save tries again.
void SaveTape();

// Forgets the stored lines, inside the caller's transaction, so that the
// next save writes every line of the tape shown (into a store that holds
// another tape).
void ForgetStoredTape();

// Finalizes the statements kept for the store's connection, before it closes.
void ReleaseTapeStatements();

}  // namespace tallix
