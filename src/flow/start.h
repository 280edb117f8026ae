// The start of a game, the first and each after RESTART, and what every
// start and every state set between two lines begin from.
#pragma once

#include <string>

#include "database/loader.h"
#include "database/model.h"

namespace plove {

// The start sequence for the game named game (a path without extension);
// false when its description file is missing (the message has been
// printed). The main loop's start leaves the author's commands for the
// first turn (LoadGame); a caller that reads them itself has them read at
// once.
bool StartGame(Game& g, const std::string& game, CommandsRead commands = CommandsRead::AtLoad);

// What a state set between two typed lines must not keep from the line
// before: the ending it gave, the parser's question and addressee, the
// output's half line, pause count and quotation lines. Every start resets
// them, and so does the toolkit's search at each state it sets.
void ResetBetweenLines(Game& g);

}  // namespace plove
