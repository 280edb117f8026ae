// The read-parse-act loop of a whole game, through every RESTART, and the
// program's play of a game (RunGame).
#pragma once

#include <functional>
#include <string>

#include "database/model.h"
#include "flow/game_arguments.h"
#include "flow/start.h"
#include "flow/turn.h"

namespace plove {

// Plays a whole game on g (whose Io and Opt are set) and returns the exit
// code. Prints the usage text for a bad command line.
int RunGame(Game& g, const GameArguments& args);

// What a front end adds to the loop of a whole game: a step after each
// start (first: the program's first start, not a RESTART) and one after
// each typed line that leaves the game going.
struct GameSteps {
  std::function<void(Game&, bool first)> started;
  std::function<void(Game&)> linePlayed;
};
// How a whole game's loop ended.
enum class GameEnd {
  NoGame,      // the game's description file is missing (the message has been printed)
  Ended,       // won, lost or quit, through EndGame
  InputEnded,  // the input ended at the main prompt; the game is still to be ended
};
// The loop of a whole game (game: its path without extension, as
// ParseCommandLine gives it), through every RESTART, to EndGame. Input
// that ends at any other question throws EndOfInput.
GameEnd PlayGame(Game& g, const std::string& game, const GameSteps& steps);

// Pieces of the loop, exposed for tests.
// One line from the keyboard, all its sub-commands: GoesOn, Quit or
// Restart. Throws EndOfInput when the input ended at the prompt.
Played PlayTypedLine(Game& g);
// The same, but InputEnded when the input ended at the prompt.
Played PlayTypedLineUnlessEnded(Game& g);
// Whether the main loop is over after a line (a QUIT, a win, the end, a
// death, a restart).
bool MainLoopEnds(const Game& g, Played line);
// The orderly end: the final score, the files closed.
void EndGame(Game& g);

}  // namespace plove
