// The checker: the mistakes in a game that a player would run into, found
// on the game's graph and in its author commands without playing it. A
// finding is a warning, not a proof: the checker reasons about what the
// game could do, not about what a player will do.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/description/description.h"
#include "toolkit/description/yaml_tree.h"

namespace plove::toolkit {

// Where a finding belongs: the entry of the game and the field in it.
struct Place {
  enum class Kind { Game, Header, Verb, Question, Message, Room, Noun, Creature, Command };
  Kind kind = Kind::Game;
  // The object's, message's, question's or verb's number; for a command
  // its index in GameDescription::commands.
  int number = 0;
  std::string field;  // "exits.north", "answer", "max_score"; empty: the entry
  int token = 0;      // commands: the token word 1..30 it is about, 0: none
};

struct Finding {
  Place place;
  std::string what;
  // A note tells what was found out, not something to mend.
  bool note = false;
  // Play stopped at its bounds before it could tell.
  bool undecided = false;
};

// Every finding, grouped by kind.
std::vector<Finding> CheckGame(const GameDescription& d);

// A finding as the line to print, with where it is for sorting: the line
// and column in a description, the file and record for compiled files.
struct Located {
  std::string text;
  int line = 0, column = 0;
  bool note = false;
  bool undecided = false;
};
// "FILE:LINE:COLUMN: warning: what", at the place of its field in the
// description doc was read from.
Located LocateInDescription(const Document& doc, const Finding& f);
// "GAME.DA2: room 14: warning: what", for compiled files; path gives the
// path of the game's file of an extension (".DA2").
using GameFilePaths = std::function<std::string(std::string_view extension)>;
Located LocateInGameFiles(const GameFilePaths& path, const GameDescription& d, const Finding& f);

}  // namespace plove::toolkit
