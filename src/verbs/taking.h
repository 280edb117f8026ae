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

}  // namespace plove
