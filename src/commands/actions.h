// The action tokens, and MoveObject.
#pragma once

#include "commands/engine.h"
#include "database/tokens.h"

namespace plove {

// Carries out action code (not redirect and the stops, nor kill_player's
// stop, which the engine handles itself).
void RunAction(Game& g, int code, int p1, int p2, const TokenContext& ctx);
// Puts a noun or creature somewhere, keeping the contents counts right.
void MoveObject(Game& g, int object, int location);

}  // namespace plove
