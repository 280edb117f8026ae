// The checker's play: a breadth-first search over the states of a game,
// played with the engine itself in memory, for the shortest way to win, the
// way to the best score, and for what no way ever reaches; and, when every
// state was played, for the moves after which the game can no longer be
// won.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/model.h"
#include "toolkit/description/description.h"

namespace plove::toolkit::play {

struct Limits {
  // Enough for a game of a hundred rooms or more, and within a few
  // hundred megabytes.
  long states = 3000000;
  double seconds = 60;
  std::uint32_t seed = 1;
  int jobs = 1;           // the cores that expand each level
  bool shortest = false;  // the walkthrough is the shortest win of any score
};

// A way through the game: the lines a player types, the answers to its
// questions included, one a line.
using Way = std::vector<std::string>;

struct Death {
  int room = 0;
  std::string cause;  // the message that killed, or the game's own words
  Way way;
};

// A play that stopped the game on a file it could not read.
struct Failure {
  int room = 0;
  std::string error;
  Way way;
};

// A command that gives points again and again, changing nothing else.
struct Farm {
  int room = 0;
  std::string command;
  Way way;  // to the first state it farms, the command included
};

// The moves in one room after which the game can no longer be won: their
// commands, in the order found, and the shortest way to make the first
// (the command last).
struct DeadEnd {
  int room = 0;
  std::vector<std::string> commands;
  Way way;
};

// How a game treats a player, as far as its graph of states tells: it can
// never become unwinnable; only a death (or an end without a win) makes it
// so; or a move can leave it unwinnable, the player playing on.
enum class Cruelty { Unknown, Merciful, Polite, CanBecomeUnwinnable };

struct Progress {
  long states = 0;
  int depth = 0;
  int bestScore = 0;
};

struct Win {
  Way way;
  int commands = 0;  // the answers not counted
  int score = 0;
};

struct Outcome {
  bool won = false;
  Win walkthrough;       // when won: the best score's shortest win, or the shortest
  Win shortest;          // the shortest win of any score
  bool checked = false;  // the walkthrough played again from the start wins
  // Every state was expanded: what was not found is not there.
  bool exhausted = false;
  long states = 0;
  double seconds = 0;
  int jobs = 1;
  int depth = 0;
  int bestScore = 0;
  std::set<int> roomsEntered, nounsSeen, nounsTaken, creaturesMet, flagsSet;
  std::set<int> messagesShown, questionsAsked;
  std::vector<Death> deaths;      // the shortest way to each death, one for each cause
  std::set<int> lastRooms;        // where the player stood in the deepest states
  std::vector<Way> endings;       // the shortest ways that end the game without a win
  std::vector<Failure> failures;  // the shortest way to each error that stops the game
  std::vector<Farm> farms;
  // When won and exhausted: where the game turns unwinnable, by command
  // and room, the shortest way to each first; and how many states lie on
  // the other side.
  Cruelty cruelty = Cruelty::Unknown;
  std::vector<DeadEnd> deadEnds;
  long unwinnableStates = 0;
};

// Plays the game whose files are at path (a directory and the game name)
// from its start; the description d gives the texts to recognise when they
// are printed. Throws std::runtime_error when the game cannot be started.
// The outcome is the same whatever the number of jobs.
Outcome Search(const std::string& path, const GameDescription& d, const Limits& limits,
               const std::function<void(const Progress&)>& progress);

// The same for a description: its files are packed into a folder of
// their own for the search. Throws PackError when they cannot be.
Outcome SearchDescription(const GameDescription& d, const Limits& limits,
                          const std::function<void(const Progress&)>& progress);

// Plays a way from the start in a fresh game; true when it wins.
bool PlaysToWin(const std::string& path, const Way& way, std::uint32_t seed);

}  // namespace plove::toolkit::play
