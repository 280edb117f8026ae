// Program entry, start and restart, and the read-parse-act loop.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "database/loader.h"
#include "database/model.h"

namespace plove {

// The game's own arguments (our "--" options already taken out): the game
// name and the optional "/B" switch.
struct GameArguments {
  std::vector<std::string> args;
};

// The usage text, line by line ("" is an empty line).
constexpr std::array<std::string_view, 3> kUsageLines = {
    "", "Command format: PLOVE filename",
    " (where \"filename\" is 1..8 characters. Do not specify any file extension."};

// The game argument of the command line; false when there is not one game
// (the usage text is due, or the command line is wrong).
bool ParseCommandLine(const GameArguments& args, std::string& game);
// Whether the one argument asks for the usage text ("?" or "HELP").
bool AsksForUsage(const GameArguments& args);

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
// The loop of a whole game, through every RESTART, to EndGame. Input that
// ends at any other question throws EndOfInput.
GameEnd PlayGame(Game& g, const GameArguments& args, const GameSteps& steps);

// What a typed line, or one of its sub-commands, led to.
enum class Played : std::uint8_t {
  GoesOn,       // the game goes on (after a sub-command: with the rest of its line)
  RestDropped,  // a sub-command not understood, or refused: the rest of its line is dropped
  Quit,         // a QUIT not taken back
  Restart,      // RESTART, confirmed at its question or chosen at the death prompt
  InputEnded,   // the input ended at the main prompt: nothing was played
};

// Pieces of the loop, exposed for tests.
// The start sequence (also entered by RESTART); false when the game's
// description file is missing (the message has been printed). PlayGame's
// start leaves the author's commands for the first turn (LoadGame); a
// caller that reads them itself has them read at once.
bool StartGame(Game& g, const GameArguments& args, CommandsRead commands = CommandsRead::AtLoad);
// One line from the keyboard, all its sub-commands: GoesOn, Quit or
// Restart. Throws EndOfInput when the input ended at the prompt.
Played PlayTypedLine(Game& g);
// The same, but InputEnded when the input ended at the prompt.
Played PlayTypedLineUnlessEnded(Game& g);
// Whether the main loop is over after a line (a QUIT, a win, the end, a
// death, a restart).
bool MainLoopEnds(const Game& g, Played line);
// What a state set between two typed lines must not keep from the line
// before: the ending it gave, the parser's question and addressee, the
// output's half line, pause count and quotation lines. Every start resets
// them, and so does the toolkit's search at each state it sets.
void ResetBetweenLines(Game& g);
// The orderly end: the final score, the files closed.
void EndGame(Game& g);

}  // namespace plove
