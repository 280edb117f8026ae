// The light rule: whether the player can see in the room they are in.
#pragma once

#include "database/model.h"

namespace plove {

// A room that needs no light (LightNeeded 0 or less) is lit. One with
// LightNeeded 1 is lit by a light source switched on that is carried or in
// the room, open containers' contents among them (a worn one is neither);
// one whose LightNeeded names a noun, by that noun there, on or not.
bool IsLit(Game& g);

}  // namespace plove
