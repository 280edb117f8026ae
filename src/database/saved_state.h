// The values a save file holds after its two header lines, in their fixed
// order, as one list that every reader and writer of the state walks: the
// save file, and tools that compare game states by what a save would keep.
#pragma once

#include "database/model.h"

namespace plove {

// Lines 3 onwards of a save file, in their fixed order. The visitor writes
// each value out or reads it in; the same list serves both directions.
template <typename Visitor>
void VisitSavedState(Game& g, Visitor& v) {
  v.Number(g.TurnCount);
  v.Byte(g.StatusMode);
  v.Number(g.Hour);
  v.Number(g.Minute);
  v.Bool(g.IsPM, "TRUE", "FALSE");
  v.Bool(g.Clock24, "TRUE", "FALSE");
  v.Byte(g.MaxMinutesPerTurn);
  v.Byte(g.SaveCount);
  v.Byte(g.RestoreCount);
  v.Number(g.BonusScore);
  v.Number(g.TreasureRoom);
  v.Number(g.MaxScore);
  v.Number(g.SpareValue);
  v.Number(g.CarriedCount);
  v.Number(g.WornCount);
  v.Bool(g.Verbose, "verbose", "brief");
  v.Room(g.PlayerRoom, g.MaxRoom);  // a player nowhere could never play on
  for (bool& flag : g.Flags) v.Bool(flag, "TRUE", "FALSE");
  for (std::int16_t& counter : g.Counters) v.Number(counter);
  for (std::int16_t& variable : g.Variables) v.Number(variable);
  for (int r = kFirstRoom; r <= g.MaxRoom && r <= kLastRoom; ++r) {
    RoomRecord& room = g.Rooms.Unjournaled()[r];
    v.Bool(room.Visited, "has", "has not");
    v.Number(room.ContentsCount);
    for (std::int16_t& exit : room.Exits) v.Number(exit);
  }
  for (int n = kFirstNoun; n <= g.MaxNoun && n <= kLastNoun; ++n) {
    NounRecord& noun = g.Nouns.Unjournaled()[n - kFirstNoun];
    v.Bool(noun.Open, "open", "closed");
    v.Bool(noun.On, "on", "off");
    v.Bool(noun.Locked, "locked", "unlocked");
    v.Bool(noun.CanShoot, "can_shoot", "cant_shoot");
    v.Number(noun.Shots);
    v.Number(noun.Location);
    v.Number(noun.ContentsCount);
    v.Text(noun.Position);
  }
  for (int c = kFirstCreature; c <= g.MaxCreature && c <= kLastCreature; ++c) {
    CreatureRecord& creature = g.Creatures.Unjournaled()[c - kFirstCreature];
    v.Number(creature.Location);
    v.Number(creature.ContentsCount);
    v.Number(creature.Anger);
    v.Number(creature.HostileTurns);
    v.Bool(creature.FollowsPlayer, "TRUE", "FALSE");
  }
}

}  // namespace plove
