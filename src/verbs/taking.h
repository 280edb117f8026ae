// GET, WEAR, DROP, REMOVE, their ALL forms, INVENTORY and placements.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

constexpr int LOAD_LIMIT = 100;

void TakeObject(Game& g, std::string_view word);
void WearObject(Game& g, std::string_view word);
void DropObject(Game& g, std::string_view word);
void TakeAll(Game& g);
void WearAll(Game& g);
void DropAll(Game& g);
void RemoveAll(Game& g);
void ShowInventory(Game& g);
void ClearPosition(Game& g, int noun);
// Moves a noun to a new location with the contents counts: the old
// location loses one, the new one gains one. Does nothing for a non-noun.
void MoveNoun(Game& g, int noun, int to);

}  // namespace plove
