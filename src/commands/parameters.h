// What a token's parameter word names: the conditions and the actions
// check their numbers the same way before they touch a table.
#pragma once

#include "database/model.h"

namespace plove {

inline bool IsFlag(int n) {
  return n >= 0 && n < kFlagCount;
}
// A counter or a variable.
inline bool IsSlot(int n) {
  static_assert(kCounterCount == kVariableCount);
  return n >= 0 && n < kCounterCount;
}
inline bool IsObject(const Game& g, int n) {
  return g.IsNoun(n) || g.IsCreature(n);
}

}  // namespace plove
