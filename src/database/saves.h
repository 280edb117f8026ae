// SAVE and RESTORE: the save file in the current directory.
#pragma once

#include <string>

#include "database/model.h"

namespace plove {

void SaveGame(Game& g);
void RestoreGame(Game& g);  // sets RestoreSucceeded
bool ListSaveFiles(Game& g);
// Restores from the named save file without asking (the --restore
// option); prints the same refusals as RESTORE. Sets RestoreSucceeded.
void RestoreFromFile(Game& g, const std::string& name);

}  // namespace plove
