// Room descriptions, listings, EXITS, EXAMINE and READ.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void DescribeRoom(Game& g);
void ListContents(Game& g, int location, int level);
void ListCreatures(Game& g, int location);
void ListExits(Game& g, int room);
void ExamineObject(Game& g, std::string_view word);
void ReadObject(Game& g, std::string_view word);

}  // namespace plove
