#include "database/places.h"

#include <algorithm>
#include <array>

#include "database/locations.h"

namespace plove {

namespace {

// Places 0..399 by number, then the worn place, then every other value a
// Location field may hold, which no question is asked about but a scan.
constexpr int kWornSlot = kLastCreature + 1;
constexpr int kOtherSlot = kWornSlot + 1;
static_assert(kOtherSlot + 1 == PlaceIndex::kSlots);

int SlotOf(int loc) {
  if (loc >= 0 && loc <= kLastCreature) return loc;
  return loc == LOC_WORN ? kWornSlot : kOtherSlot;
}

std::int16_t* LocationField(Game& g, int n) {
  if (g.IsNoun(n)) return &g.EditNoun(n).Location;
  if (g.IsCreature(n)) return &g.EditCreature(n).Location;
  return nullptr;
}

// Every noun and creature in the game, by number.
template <typename Each>
void ForEachObject(Game& g, Each each) {
  for (int n = kFirstNoun; g.IsNoun(n); ++n) each(n, g.Noun(n).Location);
  for (int c = kFirstCreature; g.IsCreature(c); ++c) each(c, g.Creature(c).Location);
}

void Record(PlaceIndex& index, int n, int loc) {
  const int slot = SlotOf(loc);
  index.At[slot].Add(n);
  index.SlotOf[n - kFirstNoun] = static_cast<std::int16_t>(slot);
}

void Build(Game& g, PlaceIndex& index) {
  index.At.assign(PlaceIndex::kSlots, ObjectSet{});
  ForEachObject(g, [&](int n, int loc) { Record(index, n, loc); });
  index.Built = true;
}

const PlaceIndex& Ready(Game& g) {
  if (!g.Places.Built) Build(g, g.Places);
  return g.Places;
}

int ScanNextAt(Game& g, int loc, int after) {
  for (int n = std::max(after + 1, int{kFirstNoun}); n <= kLastCreature; ++n) {
    if ((g.IsNoun(n) || g.IsCreature(n)) && RawLocation(g, n) == loc) return n;
  }
  return 0;
}

// The objects below root, each container opened once: through open nouns
// only, or through every noun and creature.
enum class Through { OpenNouns, Everything };

ObjectSet Below(Game& g, int root, Through through) {
  ObjectSet found, opened;
  // Each container goes on once, so this holds them all; left unset, as
  // it is asked so often that clearing it would cost more than the walk.
  std::array<int, ObjectSet::kLast - ObjectSet::kFirst + 2> stack;
  int depth = 0;
  stack[depth++] = root;
  while (depth > 0) {
    // The walk moves nothing: each place's set is taken whole.
    const ObjectSet here = ObjectsAt(g, stack[--depth]);
    found.AddAll(here);
    for (int n = here.NextAfter(0); n != 0; n = here.NextAfter(n)) {
      const bool goesIn = through == Through::Everything || (g.IsNoun(n) && g.Noun(n).Open);
      if (!goesIn || opened.Has(n)) continue;
      opened.Add(n);
      stack[depth++] = n;
    }
  }
  return found;
}

}  // namespace

void ForgetPlaces(Game& g) {
  g.Places.Built = false;
}

void PlacesFollowRecords(Game& g) {
  PlaceIndex& index = g.Places;
  if (!index.Built) return;
  ForEachObject(g, [&](int n, int loc) {
    if (index.SlotOf[n - kFirstNoun] == SlotOf(loc)) return;
    index.At[index.SlotOf[n - kFirstNoun]].Remove(n);
    Record(index, n, loc);
  });
}

void SetLocation(Game& g, int n, int location) {
  std::int16_t* field = LocationField(g, n);
  if (field == nullptr) return;
  if (g.Places.Built) {
    g.Places.At[g.Places.SlotOf[n - kFirstNoun]].Remove(n);
    Record(g.Places, n, location);
  }
  *field = static_cast<std::int16_t>(location);
}

int NextObjectAt(Game& g, int loc, int after) {
  if (SlotOf(loc) == kOtherSlot) return ScanNextAt(g, loc, after);
  return Ready(g).At[SlotOf(loc)].NextAfter(after);
}

ObjectSet ObjectsAt(Game& g, int loc) {
  if (SlotOf(loc) != kOtherSlot) return Ready(g).At[SlotOf(loc)];
  ObjectSet found;
  for (int n = ScanNextAt(g, loc, 0); n != 0; n = ScanNextAt(g, loc, n)) found.Add(n);
  return found;
}

int NextNounAt(Game& g, int loc, int after) {
  int n = NextObjectAt(g, loc, after);
  return n < kFirstCreature ? n : 0;
}

int NextCreatureAt(Game& g, int loc, int after) {
  return NextObjectAt(g, loc, std::max(after, kFirstCreature - 1));
}

// LocationOf stops at once at a room, the player and the worn place; for
// any other root (a closed container, say) the records are scanned.
ObjectSet ObjectsReachableAt(Game& g, int root) {
  if (root <= g.MaxRoom || root == LOC_WORN) return Below(g, root, Through::OpenNouns);
  ObjectSet found;
  for (int n = kFirstNoun; n <= kLastCreature; ++n) {
    if ((g.IsNoun(n) || g.IsCreature(n)) && LocationOf(g, n) == root) found.Add(n);
  }
  return found;
}

ObjectSet PresentObjects(Game& g) {
  ObjectSet present = ObjectsReachableAt(g, g.PlayerRoom);
  present.AddAll(ObjectsReachableAt(g, LOC_CARRIED));
  present.AddAll(ObjectsReachableAt(g, LOC_WORN));
  return present;
}

ObjectSet ObjectsWithin(Game& g, int root) {
  return Below(g, root, Through::Everything);
}

// Each object in the set of its place and recorded there, and the sets of
// the places in use holding no others: as many in them as there are
// objects. Cheap enough to run after every command of a debug build.
bool PlacesMatchRecords(Game& g) {
  const PlaceIndex& index = g.Places;
  if (!index.Built) return true;
  bool match = true;
  int objects = 0, members = 0;
  std::array<bool, PlaceIndex::kSlots> counted{};
  ForEachObject(g, [&](int n, int loc) {
    const int slot = SlotOf(loc);
    ++objects;
    match = match && index.SlotOf[n - kFirstNoun] == slot && index.At[slot].Has(n);
    if (!counted[slot]) members += index.At[slot].Count();
    counted[slot] = true;
  });
  return match && members == objects;
}

}  // namespace plove
