// The one-level undo snapshot.
#pragma once

#include "database/model.h"

namespace plove {

void TakeUndoSnapshot(Game& g);
void Undo(Game& g);

}  // namespace plove
