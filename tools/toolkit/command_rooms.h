// Which rooms the player can be in when each action of an author command
// happens, worked out from the command's tokens without playing: its
// tests of the player's room and the moves it makes on the way.
#pragma once

#include <bitset>
#include <vector>

#include "database/model.h"

namespace plove::toolkit {

// A set of rooms; "any" when nothing in the command says which.
struct RoomSet {
  bool any = true;
  std::bitset<kLastRoom + 1> rooms;

  static RoomSet None() { return RoomSet{false, {}}; }
  static RoomSet Only(std::bitset<kLastRoom + 1> s) { return RoomSet{false, s}; }
  bool Empty() const { return !any && rooms.none(); }
};

struct CommandAction {
  int code = 0, p1 = 0, p2 = 0;
  RoomSet where;  // the rooms the player can be in when it happens
};

// The actions of a command that can run, in order, as the engine steps
// through the tokens with its NOT and OR rules and its stopping codes.
// Every test but those of the player's room is taken as possibly true.
std::vector<CommandAction> ActionsOf(const Game& g, const CommandRecord& rec);

}  // namespace plove::toolkit
