// SAVE, RESTORE and UNDO: what they ask the player and what they answer.
#pragma once

#include <string>

#include "database/model.h"

namespace plove {

void SaveGame(Game& g);
// RESTORE: true when a game was restored.
bool RestoreGame(Game& g);
bool ListSaveFiles(Game& g);
// Restores from the named save file without asking (the --restore
// option); prints the same refusals as RESTORE. True when it restored.
bool RestoreFromFile(Game& g, const std::string& name);
// Takes back the last command, or says that nothing can be taken back.
void UndoLastCommand(Game& g);

}  // namespace plove
