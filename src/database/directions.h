// The twelve exits of a room, in the order of its Exits: the word a player
// types for each, the verb it is and the exit that leads back. The verb
// table numbers the same directions in another order.
#pragma once

#include <array>
#include <string_view>

#include "database/model.h"
#include "database/verbs.h"

namespace plove {

struct Direction {
  std::string_view word;
  Verb verb;
  int back;  // the exit, 0..11, of the way back
};

constexpr std::array<Direction, kDirectionCount> kExitDirections = {{
    {"NORTH", Verb::North, 1},
    {"SOUTH", Verb::South, 0},
    {"EAST", Verb::East, 3},
    {"WEST", Verb::West, 2},
    {"NORTHEAST", Verb::Northeast, 7},
    {"NORTHWEST", Verb::Northwest, 6},
    {"SOUTHEAST", Verb::Southeast, 5},
    {"SOUTHWEST", Verb::Southwest, 4},
    {"UP", Verb::Up, 9},
    {"DOWN", Verb::Down, 8},
    {"ENTER", Verb::Enter, 11},
    {"EXIT", Verb::Exit, 10},
}};

}  // namespace plove
