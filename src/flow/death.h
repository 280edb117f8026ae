// The death prompt: RESTART, RESTORE, UNDO or QUIT.
#pragma once

#include "database/model.h"
#include "flow/turn.h"

namespace plove {

// Asks until the answer is UNDO, a restore that worked, RESTART or one
// beginning with Q (then the player stays dead); Restart or GoesOn.
Played DeathPrompt(Game& g);

}  // namespace plove
