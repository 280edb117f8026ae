#include "database/undo.h"

#include <algorithm>

#include "database/places.h"

namespace plove {

namespace {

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

template <typename V>
void RoomFields(RoomRecord& r, UndoSnapshot::Room& s, V& v) {
  v(r.Visited, s.Visited);
  v(r.ContentsCount, s.ContentsCount);
  v(r.Exits, s.Exits);
}

template <typename V>
void NounFields(Game& g, int n, UndoSnapshot::Noun& s, V& v) {
  NounRecord& r = g.Noun(n);
  v(r.Open, s.Open);
  v(r.On, s.On);
  v(r.Locked, s.Locked);
  v.Location(g, n, r.Location, s.Location);
  v(r.ContentsCount, s.ContentsCount);
  v(r.Position, s.Position);
}

template <typename V>
void CreatureFields(Game& g, int n, UndoSnapshot::Creature& s, V& v) {
  CreatureRecord& r = g.Creature(n);
  v.Location(g, n, r.Location, s.Location);
  v(r.ContentsCount, s.ContentsCount);
  v(r.Anger, s.Anger);
  v(r.HostileTurns, s.HostileTurns);
  v(r.FollowsPlayer, s.FollowsPlayer);
}

// Every field of the copy, for the game's rooms, nouns and creatures.
template <typename V>
void UndoFields(Game& g, UndoSnapshot& u, V& v) {
  GameFields(g, u, v);
  for (std::size_t i = 0; i < u.Rooms.size(); ++i)
    RoomFields(g.Rooms[kFirstRoom + i], u.Rooms[i], v);
  for (std::size_t i = 0; i < u.Nouns.size(); ++i)
    NounFields(g, kFirstNoun + static_cast<int>(i), u.Nouns[i], v);
  for (std::size_t i = 0; i < u.Creatures.size(); ++i)
    CreatureFields(g, kFirstCreature + static_cast<int>(i), u.Creatures[i], v);
}

// Takes the copy: each field into its place, the clock in the copy's width.
struct Take {
  template <typename Field, typename Slot>
  void operator()(const Field& field, Slot& slot) {
    slot = static_cast<Slot>(field);
  }
  void Location(Game&, int, std::int16_t where, std::int16_t& slot) { slot = where; }
};

// Puts it back; an object that moved goes back through the one mover, for
// the place index.
struct PutBack {
  template <typename Field, typename Slot>
  void operator()(Field& field, const Slot& slot) {
    field = static_cast<Field>(slot);
  }
  void Location(Game& g, int n, std::int16_t where, std::int16_t slot) {
    if (where != slot) SetLocation(g, n, slot);
  }
};

}  // namespace

void TakeUndoSnapshot(Game& g) {
  UndoSnapshot& u = g.Undo;
  u.Rooms.resize(Used(g.MaxRoom, kFirstRoom, kLastRoom));
  u.Nouns.resize(Used(g.MaxNoun, kFirstNoun, kLastNoun));
  u.Creatures.resize(Used(g.MaxCreature, kFirstCreature, kLastCreature));
  Take take;
  UndoFields(g, u, take);
}

bool Undo(Game& g) {
  if (g.UndoUnavailable) return false;
  g.PlayerDead = false;
  PutBack back;
  UndoFields(g, g.Undo, back);
  return true;
}

}  // namespace plove
