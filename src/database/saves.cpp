#include "database/saves.h"

namespace plove {

void SaveGame(Game&) {}
void RestoreGame(Game& g) { g.RestoreSucceeded = false; }
bool ListSaveFiles(Game&) { return false; }
void RestoreFromFile(Game& g, const std::string&) { g.RestoreSucceeded = false; }

}  // namespace plove
