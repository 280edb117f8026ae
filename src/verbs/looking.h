// Room descriptions, listings, EXITS, EXAMINE and READ.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

// The room step after a command: what is shown depends on the verb
// (LOOK in full, a move on arrival) and on whether the player arrived.
void DescribeRoom(Game& g);
// The room as LOOK shows it, after a whole-line keyword or an UNDO.
void DescribeRoomAsLook(Game& g);
void ListContents(Game& g, int location, int level);
void ListCreatures(Game& g, int location);
void ListExits(Game& g, int room);
void ExamineObject(Game& g, std::string_view word);
void ReadObject(Game& g, std::string_view word);

}  // namespace plove
