// Moving between rooms; followers; the special move of a key action.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void MoveInDirection(Game& g, std::string_view verb);
void MoveFollowers(Game& g, int from, int to);
void EnterSpecialRoom(Game& g, int room);
// Direction numbers 1..12 in the order of the room's Exits.
int OppositeDirection(int d);
// 1..12 for a direction verb word, 0 for any other.
int DirectionNumber(std::string_view verb);

}  // namespace plove
