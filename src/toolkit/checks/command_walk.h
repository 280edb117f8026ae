// An author command's tokens as the engine meets them, worked out without
// playing: where each one can run (from the command's tests of the player's
// room and the moves it makes on the way), and where its moves lead.
#pragma once

#include <bitset>
#include <vector>

#include "database/model.h"
#include "database/tokens.h"

namespace plove::toolkit {

// A set of rooms; "any" when nothing in the command says which.
struct RoomSet {
  bool any = true;
  std::bitset<kLastRoom + 1> rooms;

  static RoomSet None() { return RoomSet{false, {}}; }
  static RoomSet Only(std::bitset<kLastRoom + 1> s) { return RoomSet{false, s}; }
  bool Empty() const { return !any && rooms.none(); }
};

// One condition or action of a command.
struct WalkedToken {
  int word = 0;  // its word position 1..30 (NOT's, when it has one)
  int code = 0, p1 = 0, p2 = 0;
  bool negated = false;
  RoomSet where;  // the rooms the player can be in when it runs; empty: never
};

// Ends the command (and for most the scan) unless NOT or an OR group
// lets it go on.
bool IsStopping(int code);

// The tokens of a command in order, from the first word up to the one that
// always ends it (outside an OR group: a stopping code, or a negated
// action) or to where only zeros are left. Every test but those of the player's
// room is taken as possibly true; a token behind a room test that holds
// nowhere is listed with no rooms.
std::vector<WalkedToken> WalkCommand(const Game& g, const CommandRecord& rec);

// The rooms a go_to or go_to_random token takes the player to; none for
// other tokens and for rooms the game has not got.
RoomSet MovesTo(const Game& g, const WalkedToken& t);
// The room a change_passage token opens a passage to, or 0.
int OpensPassageTo(const Game& g, const WalkedToken& t);

}  // namespace plove::toolkit
