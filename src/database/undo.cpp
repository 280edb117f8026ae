#include "database/undo.h"

namespace plove {

void TakeUndoSnapshot(Game&) {}
void Undo(Game&) {}

}  // namespace plove
