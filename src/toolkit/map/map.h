// The map of a game: its rooms and the ways between them, worked out from
// the records and the author commands without playing, and written as a
// Graphviz graph.
#pragma once

#include <string>
#include <vector>

#include "toolkit/description/description.h"

namespace plove::toolkit {

// An edge's "from" when an author command does it in whatever room the
// player is in.
constexpr int kAnyRoom = 0;

struct MapRoom {
  int number = 0;
  std::string name;  // UTF-8, as the status line shows it
  bool start = false, dark = false, treasure = false;
  bool wins = false, ends = false, kills = false;
};

enum class WayKind {
  Passage,        // exits both ways between two rooms: no arrows
  OneWay,         // an exit with no way back: an arrow
  KeyAction,      // the room's key action: a dashed arrow
  OpenedPassage,  // a passage an author command opens: dashed, no arrows
  CommandMove,    // an author command moves the player: a dashed arrow
};

struct MapWay {
  int from = 0, to = 0;  // from may be kAnyRoom
  WayKind kind = WayKind::Passage;
  std::string label;   // directions ("north / south"), or what the player types
  int direction = -1;  // the first direction from "from" (0 north .. 11 exit), or -1
};

struct GameMap {
  std::string name;
  std::vector<MapRoom> rooms;  // 2 .. MaxRoom in order
  std::vector<MapWay> ways;
};

GameMap BuildMap(const GameDescription& d);
// The map as a DOT graph: one node per room, one edge per way, laid out
// with north at the top and east to the right where the exits allow it.
std::string MapToDot(const GameMap& map);

}  // namespace plove::toolkit
