// The checker's play: a breadth-first search over the states of a game,
// played with the engine itself in memory, for the shortest way to win, and
// for what no way ever reaches.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/model.h"
#include "toolkit/description.h"

namespace plove::toolkit::play {

struct Limits {
  long states = 200000;
  double seconds = 30;
  std::uint32_t seed = 1;
};

// A way through the game: the lines a player types, the answers to its
// questions included, one a line.
using Way = std::vector<std::string>;

struct Death {
  int room = 0;
  std::string cause;  // the game's last words before the death
  Way way;
};

struct Progress {
  long states = 0;
  int depth = 0;
  int bestScore = 0;
};

struct Outcome {
  bool won = false;
  Way walkthrough;       // when won
  int winCommands = 0;   // its commands, the answers not counted
  bool checked = false;  // the walkthrough played again from the start wins
  // Every state was expanded: what was not found is not there.
  bool exhausted = false;
  long states = 0;
  double seconds = 0;
  int depth = 0;
  int bestScore = 0;
  std::set<int> roomsEntered, nounsSeen, nounsTaken, creaturesMet, flagsSet;
  std::set<int> messagesShown, questionsAsked;
  std::vector<Death> deaths;  // the shortest way to each death the game tells apart
  std::set<int> lastRooms;    // where the player stood in the deepest states
  std::vector<Way> endings;   // the shortest ways that end the game without a win
};

// Plays the game whose files are at path (a directory and the game name)
// from its start; the description d gives the texts to recognise when they
// are printed. Throws std::runtime_error when the game cannot be started.
Outcome Search(const std::string& path, const GameDescription& d, const Limits& limits,
               const std::function<void(const Progress&)>& progress);

// The same for a description: its files are packed into a folder of
// their own for the search. Throws PackError when they cannot be.
Outcome SearchDescription(const GameDescription& d, const Limits& limits,
                          const std::function<void(const Progress&)>& progress);

// Plays a way from the start in a fresh game; true when it wins.
bool PlaysToWin(const std::string& path, const Way& way, std::uint32_t seed);

}  // namespace plove::toolkit::play
