// The one-level undo copy: the game-wide values copied at every
// sub-command, and each room, noun and creature kept as it was at its
// first change after that (Game's Edit accessors keep it).
#pragma once

#include "database/model.h"

namespace plove {

void TakeUndoSnapshot(Game& g);
// Takes the copy back; false, and nothing changes, when there is none.
bool Undo(Game& g);
// Before the records are written whole during play (a RESTORE, which UNDO
// takes back): every used record is kept.
void KeepAllForUndo(Game& g);
// Whether UNDO would put back what a whole copy taken with this one holds.
// A debug build takes that whole copy and checks after every command;
// elsewhere this is always true.
bool UndoCopyComplete(Game& g);

}  // namespace plove
