#include "database/locations.h"

#include "database/places.h"
#include "database/text.h"

namespace plove {

namespace {

// Containment chains are short in any sensible game; a game file whose
// boxes hold each other in a cycle stops here instead of hanging.
constexpr int kMaxChain = 400;

}  // namespace

ObjectNumber RawLocation(Game& g, int n) {
  if (g.IsNoun(n)) return g.Noun(n).Location;
  if (g.IsCreature(n)) return g.Creature(n).Location;
  return 0;
}

// A noun held by a creature is not reachable: the creature has no Open
// field and counts as a closed container, so such a noun is never
// present, while OutermostLocation still ends in the creature's room.
ObjectNumber LocationOf(Game& g, int n) {
  if (n == 0) return 0;
  ObjectNumber loc = RawLocation(g, n);
  for (int step = 0; step < kMaxChain; ++step) {
    if (loc <= g.MaxRoom || loc == LOC_WORN || !g.IsNoun(loc) || !g.Noun(loc).Open) return loc;
    loc = g.Noun(loc).Location;
  }
  return loc;
}

bool IsPresent(Game& g, int n) {
  ObjectNumber loc = LocationOf(g, n);
  return loc == g.PlayerRoom || loc == LOC_CARRIED || loc == LOC_WORN;
}

ObjectNumber OutermostLocation(Game& g, int x) {
  ObjectNumber loc = static_cast<ObjectNumber>(x);
  for (int step = 0; step < kMaxChain; ++step) {
    if (loc < kFirstNoun || loc == LOC_WORN) return loc;
    loc = LocationOf(g, loc);
  }
  return loc;
}

namespace {

// A noun's outermost location is the player's exactly when it lies
// somewhere inside what the player carries.
template <typename Field>
std::int16_t SumCarried(Game& g, Field field) {
  long sum = 0;
  const ObjectSet carried = ObjectsWithin(g, LOC_CARRIED);
  for (int n = carried.NextAfter(0); g.IsNoun(n); n = carried.NextAfter(n)) sum += field(g.Noun(n));
  return Wrap16(sum);
}

std::int16_t* CountFor(Game& g, int loc) {
  if (loc == LOC_WORN) return &g.WornCount;
  if (loc == LOC_CARRIED) return &g.CarriedCount;
  if (g.IsRoom(loc)) return &g.EditRoom(loc).ContentsCount;
  if (g.IsNoun(loc)) return &g.EditNoun(loc).ContentsCount;
  if (g.IsCreature(loc)) return &g.EditCreature(loc).ContentsCount;
  return nullptr;
}

}  // namespace

std::int16_t CarriedWeight(Game& g) {
  return SumCarried(g, [](const NounRecord& r) { return r.Weight; });
}

std::int16_t CarriedSize(Game& g) {
  return SumCarried(g, [](const NounRecord& r) { return r.Size; });
}

void AdjustCount(Game& g, int loc, int delta) {
  if (std::int16_t* count = CountFor(g, loc)) *count = Wrap16(*count + delta);
}

std::int16_t ContentsOf(Game& g, int loc) {
  std::int16_t* count = CountFor(g, loc);
  return count ? *count : 0;
}

Word ObjectName(Game& g, int n) {
  if (n >= kFirstNoun) {
    return LowerWord(n <= g.MaxNoun ? g.Noun(n).Name.view() : g.Creature(n).Name.view());
  }
  return LowerWord(g.Room(n).Name.view());
}

Word AdjectiveOf(Game& g, int n) {
  Word adjective(" ");
  if (g.IsNoun(n)) {
    adjective = g.Noun(n).Adjective;
  } else if (g.IsCreature(n)) {
    adjective = g.Creature(n).Adjective;
  }
  LowerCase(adjective);
  if (adjective == " ") adjective.clear();
  return adjective;
}

}  // namespace plove
