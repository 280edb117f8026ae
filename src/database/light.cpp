#include "database/light.h"

#include "database/locations.h"
#include "database/places.h"

namespace plove {

namespace {

bool IsHere(Game& g, int n) {
  const ObjectNumber loc = LocationOf(g, n);
  return loc == LOC_CARRIED || loc == g.PlayerRoom;
}

}  // namespace

bool IsLit(Game& g) {
  const int needed = g.Room(g.PlayerRoom).LightNeeded;
  if (needed <= 0) return true;
  // A particular noun at hand gives light whether it is switched on or not.
  if (needed > 1) return IsHere(g, needed);
  ObjectSet here = ObjectsReachableAt(g, LOC_CARRIED);
  here.AddAll(ObjectsReachableAt(g, g.PlayerRoom));
  for (int i = here.NextAfter(0); g.IsNoun(i); i = here.NextAfter(i)) {
    const NounRecord& n = g.Noun(i);
    if (n.LightSource && n.On) return true;
  }
  return false;
}

}  // namespace plove
