#include "verbs/taking.h"

namespace plove {

void TakeObject(Game&, std::string_view) {}
void WearObject(Game&, std::string_view) {}
void DropObject(Game&, std::string_view) {}
void TakeAll(Game&) {}
void WearAll(Game&) {}
void DropAll(Game&) {}
void RemoveAll(Game&) {}
void ShowInventory(Game&) {}
void ClearPosition(Game&, int) {}

}  // namespace plove
