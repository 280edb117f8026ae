#include "database/undo.h"

#include <algorithm>

#include "database/places.h"

namespace plove {

namespace {

// How many records of a table the game uses, never beyond what it holds.
std::size_t Used(int max, int first, int last) {
  return max < first ? 0 : static_cast<std::size_t>(std::min(max, last) - first + 1);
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
  u.Rooms.resize(Used(g.MaxRoom, kFirstRoom, kLastRoom));
  for (std::size_t i = 0; i < u.Rooms.size(); ++i) {
    const RoomRecord& room = g.Rooms[kFirstRoom + i];
    UndoSnapshot::Room& s = u.Rooms[i];
    s.Visited = room.Visited;
    s.ContentsCount = room.ContentsCount;
    s.Exits = room.Exits;
  }
  u.Nouns.resize(Used(g.MaxNoun, kFirstNoun, kLastNoun));
  for (std::size_t i = 0; i < u.Nouns.size(); ++i) {
    const NounRecord& noun = g.Nouns[i];
    UndoSnapshot::Noun& s = u.Nouns[i];
    s.Open = noun.Open;
    s.On = noun.On;
    s.Locked = noun.Locked;
    s.Location = noun.Location;
    s.ContentsCount = noun.ContentsCount;
    s.Position = noun.Position;
  }
  u.Creatures.resize(Used(g.MaxCreature, kFirstCreature, kLastCreature));
  for (std::size_t i = 0; i < u.Creatures.size(); ++i) {
    const CreatureRecord& cr = g.Creatures[i];
    UndoSnapshot::Creature& s = u.Creatures[i];
    s.Location = cr.Location;
    s.ContentsCount = cr.ContentsCount;
    s.Anger = cr.Anger;
    s.HostileTurns = cr.HostileTurns;
    s.FollowsPlayer = cr.FollowsPlayer;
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
  for (std::size_t i = 0; i < u.Rooms.size(); ++i) {
    RoomRecord& room = g.Rooms[kFirstRoom + i];
    room.Visited = u.Rooms[i].Visited;
    room.ContentsCount = u.Rooms[i].ContentsCount;
    room.Exits = u.Rooms[i].Exits;
  }
  for (std::size_t i = 0; i < u.Nouns.size(); ++i) {
    NounRecord& noun = g.Nouns[i];
    const UndoSnapshot::Noun& s = u.Nouns[i];
    noun.Open = s.Open;
    noun.On = s.On;
    noun.Locked = s.Locked;
    // Through the one mover, for the place index.
    if (noun.Location != s.Location) SetLocation(g, kFirstNoun + static_cast<int>(i), s.Location);
    noun.ContentsCount = s.ContentsCount;
    noun.Position = s.Position;
  }
  for (std::size_t i = 0; i < u.Creatures.size(); ++i) {
    CreatureRecord& cr = g.Creatures[i];
    const UndoSnapshot::Creature& s = u.Creatures[i];
    if (cr.Location != s.Location) SetLocation(g, kFirstCreature + static_cast<int>(i), s.Location);
    cr.ContentsCount = s.ContentsCount;
    cr.Anger = s.Anger;
    cr.HostileTurns = s.HostileTurns;
    cr.FollowsPlayer = s.FollowsPlayer;
  }
  return true;
}

}  // namespace plove
