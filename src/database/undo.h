// The one-level undo snapshot.
#pragma once

#include "database/model.h"

namespace plove {

void TakeUndoSnapshot(Game& g);
// Takes the snapshot back; false, and nothing changes, when there is none.
bool Undo(Game& g);

}  // namespace plove
