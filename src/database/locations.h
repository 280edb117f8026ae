// Where objects are, whether the player can reach them, the carried load,
// the contents counts, and the printable names.
#pragma once

#include "database/model.h"

namespace plove {

ObjectNumber LocationOf(Game& g, int n);
bool IsPresent(Game& g, int n);
ObjectNumber OutermostLocation(Game& g, int x);
// The weight and the size of all the player carries, in one walk.
struct Load {
  std::int16_t Weight = 0, Size = 0;
};
Load CarriedLoad(Game& g);
std::int16_t CarriedWeight(Game& g);
std::int16_t CarriedSize(Game& g);
void AdjustCount(Game& g, int loc, int delta);
std::int16_t ContentsOf(Game& g, int loc);
Word ObjectName(Game& g, int n);
Word AdjectiveOf(Game& g, int n);
// The stored Location of a noun or creature; 0 for any other number.
ObjectNumber RawLocation(Game& g, int n);

}  // namespace plove
