// Program entry, start and restart, and the read-parse-act loop.
#pragma once

#include <string>
#include <vector>

#include "database/model.h"

namespace plove {

// The game's own arguments (our "--" options already taken out): the game
// name and the optional "/B" switch.
struct GameArguments {
  std::vector<std::string> args;
};

// Plays a whole game on g (whose Io and Opt are set) and returns the exit
// code. Prints the usage text for a bad command line.
int RunGame(Game& g, const GameArguments& args);

// Pieces of the loop, exposed for tests.
void StartGame(Game& g, const GameArguments& args);
void PlayTypedLine(Game& g);  // one line from the keyboard, all its sub-commands

}  // namespace plove
