#include "database/undo.h"

#include <algorithm>
#include <cassert>

#include "database/places.h"

namespace plove {

namespace {

// A debug build takes the whole copy too, to check the kept records by.
#ifdef NDEBUG
constexpr bool kTakeWholeCopy = false;
#else
constexpr bool kTakeWholeCopy = true;
#endif

// How many records of a table the game uses, never beyond what it holds.
std::size_t Used(int max, int first, int last) {
  return max < first ? 0 : static_cast<std::size_t>(std::min(max, last) - first + 1);
}

// The fields UNDO takes back, each beside its place in the copy, visited
// in the same order to take the copy and to put it back.
template <typename V>
void GameFields(Game& g, UndoSnapshot& u, V& v) {
  v(g.TurnCount, u.TurnCount);
  v(g.Hour, u.Hour);
  v(g.Minute, u.Minute);
  v(g.IsPM, u.IsPM);
  v(g.BonusScore, u.BonusScore);
  v(g.CarriedCount, u.CarriedCount);
  v(g.WornCount, u.WornCount);
  v(g.Verbose, u.Verbose);
  v(g.PlayerRoom, u.PlayerRoom);
  v(g.Flags, u.Flags);
  v(g.Counters, u.Counters);
  v(g.Variables, u.Variables);
}

// The fields of one record, beside the slot kept for it; the record is
// read to take the copy and written to put it back.
template <typename R, typename V>
void Fields(R& r, UndoSnapshot::Room& s, V& v) {
  v(r.Visited, s.Visited);
  v(r.ContentsCount, s.ContentsCount);
  v(r.Exits, s.Exits);
}

template <typename R, typename V>
void Fields(R& r, UndoSnapshot::Noun& s, V& v) {
  v(r.Open, s.Open);
  v(r.On, s.On);
  v(r.Locked, s.Locked);
  v.Location(s.Number, r.Location, s.Location);
  v(r.ContentsCount, s.ContentsCount);
  v(r.Position, s.Position);
}

template <typename R, typename V>
void Fields(R& r, UndoSnapshot::Creature& s, V& v) {
  v.Location(s.Number, r.Location, s.Location);
  v(r.ContentsCount, s.ContentsCount);
  v(r.Anger, s.Anger);
  v(r.HostileTurns, s.HostileTurns);
  v(r.FollowsPlayer, s.FollowsPlayer);
}

// The record a slot is for. Undo writes the tables directly: it is what
// keeps them.
const RoomRecord& Read(const Game& g, const UndoSnapshot::Room& s) {
  return g.Rooms[s.Number];
}
const NounRecord& Read(const Game& g, const UndoSnapshot::Noun& s) {
  return g.Nouns[s.Number - kFirstNoun];
}
const CreatureRecord& Read(const Game& g, const UndoSnapshot::Creature& s) {
  return g.Creatures[s.Number - kFirstCreature];
}
RoomRecord& Write(Game& g, const UndoSnapshot::Room& s) {
  return g.Rooms.Unjournaled()[s.Number];
}
NounRecord& Write(Game& g, const UndoSnapshot::Noun& s) {
  return g.Nouns.Unjournaled()[s.Number - kFirstNoun];
}
CreatureRecord& Write(Game& g, const UndoSnapshot::Creature& s) {
  return g.Creatures.Unjournaled()[s.Number - kFirstCreature];
}

// Takes the copy: each field into its place, the clock in the copy's width.
struct Take {
  template <typename Field, typename Slot>
  void operator()(const Field& field, Slot& slot) {
    slot = static_cast<Slot>(field);
  }
  void Location(int, std::int16_t where, std::int16_t& slot) { slot = where; }
};

// Puts it back; an object that moved goes back through the one mover, for
// the place index.
struct PutBack {
  Game& g;
  template <typename Field, typename Slot>
  void operator()(Field& field, const Slot& slot) {
    field = static_cast<Field>(slot);
  }
  void Location(int n, std::int16_t where, std::int16_t slot) {
    if (where != slot) SetLocation(g, n, slot);
  }
};

template <typename Slot>
Slot Copied(const Game& g, int n) {
  Slot s;
  s.Number = static_cast<std::int16_t>(n);
  Take take;
  Fields(Read(g, s), s, take);
  return s;
}

template <typename Slot>
void CopyWhole(Game& g, std::vector<Slot>& whole, int first, std::size_t used) {
  whole.clear();
  for (std::size_t i = 0; i < used; ++i)
    whole.push_back(Copied<Slot>(g, first + static_cast<int>(i)));
}

// Each kept record as the whole copy has it, and each other one as it was.
template <typename Slot>
bool KeptMatchWhole(Game& g, const std::vector<Slot>& kept, const std::vector<Slot>& whole) {
  const UndoSnapshot& u = g.Undo;
  for (const Slot& s : kept) {
    auto was = std::find_if(whole.begin(), whole.end(),
                            [&](const Slot& w) { return w.Number == s.Number; });
    if (was == whole.end() || !(*was == s)) return false;
  }
  for (const Slot& was : whole) {
    if (u.KeptIn[was.Number] != u.Copy && !(Copied<Slot>(g, was.Number) == was)) return false;
  }
  return true;
}

template <typename Slot>
void PutBackKept(Game& g, std::vector<Slot>& kept) {
  PutBack back{g};
  for (Slot& s : kept) Fields(Write(g, s), s, back);
}

}  // namespace

void KeepForUndo(Game& g, int n) {
  UndoSnapshot& u = g.Undo;
  u.KeptIn[n] = u.Copy;
  if (n < kFirstNoun) {
    u.Rooms.push_back(Copied<UndoSnapshot::Room>(g, n));
  } else if (n < kFirstCreature) {
    u.Nouns.push_back(Copied<UndoSnapshot::Noun>(g, n));
  } else {
    u.Creatures.push_back(Copied<UndoSnapshot::Creature>(g, n));
  }
}

void KeepAllForUndo(Game& g) {
  for (int r = kFirstRoom; g.IsRoom(r); ++r) g.EditRoom(r);
  for (int n = kFirstNoun; g.IsNoun(n); ++n) g.EditNoun(n);
  for (int c = kFirstCreature; g.IsCreature(c); ++c) g.EditCreature(c);
}

void TakeUndoSnapshot(Game& g) {
  UndoSnapshot& u = g.Undo;
  Take take;
  GameFields(g, u, take);
  // A new copy number forgets the records kept for the last copy; should
  // it ever wrap around, the old numbers are cleared with it.
  u.Rooms.clear();
  u.Nouns.clear();
  u.Creatures.clear();
  if (++u.Copy == 0) {
    u.KeptIn.fill(0);
    u.Copy = 1;
  }
  if (!kTakeWholeCopy) return;
  CopyWhole(g, u.Whole.Rooms, kFirstRoom, Used(g.MaxRoom, kFirstRoom, kLastRoom));
  CopyWhole(g, u.Whole.Nouns, kFirstNoun, Used(g.MaxNoun, kFirstNoun, kLastNoun));
  CopyWhole(g, u.Whole.Creatures, kFirstCreature,
            Used(g.MaxCreature, kFirstCreature, kLastCreature));
}

bool Undo(Game& g) {
  if (g.UndoUnavailable) return false;
  // A debug build checks that no change to a record escaped the copy.
  assert(UndoCopyComplete(g) && "a record changed without being kept for UNDO");
  g.PlayerDead = false;
  UndoSnapshot& u = g.Undo;
  PutBack back{g};
  GameFields(g, u, back);
  PutBackKept(g, u.Rooms);
  PutBackKept(g, u.Nouns);
  PutBackKept(g, u.Creatures);
  return true;
}

bool UndoCopyComplete(Game& g) {
  const UndoSnapshot& u = g.Undo;
  if (!kTakeWholeCopy) return true;
  return KeptMatchWhole(g, u.Rooms, u.Whole.Rooms) && KeptMatchWhole(g, u.Nouns, u.Whole.Nouns) &&
         KeptMatchWhole(g, u.Creatures, u.Whole.Creatures);
}

}  // namespace plove
