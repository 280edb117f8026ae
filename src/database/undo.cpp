#include "database/undo.h"

#include <algorithm>

#include "database/places.h"

namespace plove {

namespace {

// The used parts of the tables, never beyond what they hold.
int LastRoom(const Game& g) {
  return std::min<int>(g.MaxRoom, kLastRoom);
}
int LastNoun(const Game& g) {
  return std::min<int>(g.MaxNoun, kLastNoun);
}
int LastCreature(const Game& g) {
  return std::min<int>(g.MaxCreature, kLastCreature);
}

}  // namespace

void TakeUndoSnapshot(Game& g) {
  UndoSnapshot& u = g.Undo;
  u.TurnCount = g.TurnCount;
  u.Hour = static_cast<std::uint8_t>(g.Hour);
  u.Minute = static_cast<std::uint8_t>(g.Minute);
  u.IsPM = g.IsPM;
  u.BonusScore = g.BonusScore;
  u.CarriedCount = g.CarriedCount;
  u.WornCount = g.WornCount;
  u.Verbose = g.Verbose;
  u.PlayerRoom = g.PlayerRoom;
  u.Flags = g.Flags;
  u.Counters = g.Counters;
  u.Variables = g.Variables;
  for (int r = kFirstRoom; r <= LastRoom(g); ++r) {
    const RoomRecord& room = g.Rooms[r];
    u.Rooms[r] = {room.Visited, room.ContentsCount, room.Exits};
  }
  for (int n = kFirstNoun; n <= LastNoun(g); ++n) {
    const NounRecord& noun = g.Nouns[n - kFirstNoun];
    u.Nouns[n - kFirstNoun] = {noun.Open,          noun.On,      noun.Locked, noun.Location,
                               noun.ContentsCount, noun.Position};
  }
  for (int c = kFirstCreature; c <= LastCreature(g); ++c) {
    const CreatureRecord& cr = g.Creatures[c - kFirstCreature];
    u.Creatures[c - kFirstCreature] = {cr.Location, cr.ContentsCount, cr.Anger, cr.HostileTurns,
                                       cr.FollowsPlayer};
  }
}

bool Undo(Game& g) {
  if (g.UndoUnavailable) return false;
  const UndoSnapshot& u = g.Undo;
  g.PlayerDead = false;
  g.TurnCount = u.TurnCount;
  g.Hour = u.Hour;
  g.Minute = u.Minute;
  g.IsPM = u.IsPM;
  g.BonusScore = u.BonusScore;
  g.CarriedCount = u.CarriedCount;
  g.WornCount = u.WornCount;
  g.Verbose = u.Verbose;
  g.PlayerRoom = u.PlayerRoom;
  g.Flags = u.Flags;
  g.Counters = u.Counters;
  g.Variables = u.Variables;
  for (int r = kFirstRoom; r <= LastRoom(g); ++r) {
    RoomRecord& room = g.Rooms[r];
    room.Visited = u.Rooms[r].Visited;
    room.ContentsCount = u.Rooms[r].ContentsCount;
    room.Exits = u.Rooms[r].Exits;
  }
  for (int n = kFirstNoun; n <= LastNoun(g); ++n) {
    NounRecord& noun = g.Nouns[n - kFirstNoun];
    const UndoSnapshot::Noun& s = u.Nouns[n - kFirstNoun];
    noun.Open = s.Open;
    noun.On = s.On;
    noun.Locked = s.Locked;
    SetLocation(g, n, s.Location);
    noun.ContentsCount = s.ContentsCount;
    noun.Position = s.Position;
  }
  for (int c = kFirstCreature; c <= LastCreature(g); ++c) {
    CreatureRecord& cr = g.Creatures[c - kFirstCreature];
    const UndoSnapshot::Creature& s = u.Creatures[c - kFirstCreature];
    SetLocation(g, c, s.Location);
    cr.ContentsCount = s.ContentsCount;
    cr.Anger = s.Anger;
    cr.HostileTurns = s.HostileTurns;
    cr.FollowsPlayer = s.FollowsPlayer;
  }
  return true;
}

}  // namespace plove
