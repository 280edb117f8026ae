// Moving between rooms by the twelve directions, the creatures that
// follow the player, and the special move of a room's key action.
#include "verbs/movement.h"

#include "console/window.h"
#include "database/directions.h"
#include "database/light.h"
#include "database/places.h"
#include "database/text.h"
#include "database/turns.h"
#include "verbs/messages.h"

namespace plove {

namespace {

// Exit values above this one print a message instead of leading anywhere.
constexpr int kMessageExitBase = 1000;

void RefuseMove(Game& g, std::string_view verb) {
  if (verb == "ENTER") {
    PrintLine(g, {"There's nothing to enter here."});
  } else if (verb == "EXIT") {
    PrintLine(g, {"Exiting doesn't seem appropriate just now."});
  } else {
    // Walking into a wall costs neither a turn nor time.
    PrintLine(g, {"You can't go ", LowerWord(verb), " from here."});
    RefundTurn(g);
    BlankLine(g);
  }
}

// The highest-numbered hostile creature in the player's room, 0 for none.
int BlockingCreature(Game& g) {
  int blocker = 0;
  for (int c = NextCreatureAt(g, g.PlayerRoom, 0); c != 0; c = NextCreatureAt(g, g.PlayerRoom, c)) {
    if (g.Creature(c).Hostile) blocker = c;
  }
  return blocker;
}

}  // namespace

int DirectionNumber(std::string_view verb) {
  for (int d = 1; d <= kDirectionCount; ++d) {
    if (kExitDirections[d - 1].word == verb) return d;
  }
  return 0;
}

int OppositeDirection(int d) {
  return d >= 1 && d <= kDirectionCount ? kExitDirections[d - 1].back + 1 : 0;
}

void MoveInDirection(Game& g, std::string_view verb) {
  const int d = DirectionNumber(verb);
  const int exit = d == 0 ? 0 : g.Room(g.PlayerRoom).Exits[d - 1];
  if (exit > kMessageExitBase) {
    PrintMessage(g, MessageKind::Message, exit - kMessageExitBase);
    return;
  }
  if (!g.IsRoom(exit)) {
    RefuseMove(g, verb);
    return;
  }
  // A guard can only stop a player who can see it.
  const int blocker = BlockingCreature(g);
  if (blocker != 0 && IsLit(g)) {
    PrintLine(g, {"The ", LowerWord(g.Creature(blocker).Name),
                  " blocks your way and will not let you leave!"});
    return;
  }
  MoveFollowers(g, g.PlayerRoom, exit);
  g.PlayerRoom = static_cast<std::int16_t>(exit);
}

void MoveFollowers(Game& g, int from, int to) {
  for (int c = NextCreatureAt(g, from, 0); c != 0; c = NextCreatureAt(g, from, c)) {
    if (g.Creature(c).FollowsPlayer) SetLocation(g, c, to);
  }
}

void EnterSpecialRoom(Game& g, int room) {
  // A destination that is no room would leave the player nowhere.
  if (!g.IsRoom(room)) return;
  if (g.SpecialDescr[room].Start >= 1 && g.SpecialDescr[room].Lines >= 1) {
    PrintMessage(g, MessageKind::Special, room);
  }
  MoveFollowers(g, g.PlayerRoom, room);
  g.PlayerRoom = static_cast<std::int16_t>(room);
  // Arriving this way always earns the full description.
  g.EditRoom(room).Visited = false;
}

}  // namespace plove
