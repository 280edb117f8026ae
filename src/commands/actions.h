// Action tokens 101-189 and MoveObject.
#pragma once

#include "commands/engine.h"

namespace plove {

bool IsActionCode(int code);
// Carries out action code (not 136, 187-189 and 120's stop, which the
// engine handles itself).
void RunAction(Game& g, int code, int p1, int p2, const TokenContext& ctx);
// Puts a noun or creature somewhere, keeping the contents counts right.
void MoveObject(Game& g, int object, int location);

}  // namespace plove
