// What a token's parameter word names: the conditions and the actions
// check their numbers the same way before they touch a table.
#pragma once

#include "database/model.h"

namespace plove {

inline bool IsFlag(int n) {
  return n >= 0 && n <= 255;
}
// A counter or a variable.
inline bool IsSlot(int n) {
  return n >= 0 && n <= 25;
}
inline bool IsObject(const Game& g, int n) {
  return g.IsNoun(n) || g.IsCreature(n);
}

}  // namespace plove
