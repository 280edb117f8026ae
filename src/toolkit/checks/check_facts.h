// What the checker works out about a game before it looks for mistakes:
// the tokens of every author command as the engine meets them, the rooms
// the player can get to and the objects that can come into play.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "toolkit/checks/check.h"
#include "toolkit/checks/command_walk.h"

namespace plove::toolkit::check {

// One condition or action of an author command.
struct TokenUse : WalkedToken {
  int command = 0;  // index in GameDescription::commands
};

bool In(int code, std::initializer_list<int> codes);

// Values a variable can hold, as far as the commands say: the numbers
// set_variable stores in it, or "anything" when other tokens write it.
struct VariableValues {
  std::set<int> values;
  bool unknown = false;
};

constexpr int kLastBuiltInVerb = kBuiltInVerbCount - 1;

// The verb words that can arrive at the commands filed under one key.
struct Arrivals {
  bool reached = false;
  bool anyWord = false;     // any verb word may come
  bool byRedirect = false;  // a redirect leads here, with words of its own
  std::set<std::string> words;
};

struct Facts {
  explicit Facts(const GameDescription& description);

  const GameDescription& d;
  const Game& g;
  std::vector<TokenUse> tokens;      // of every command, in command order
  std::map<int, Arrivals> arrivals;  // by the filing keys of the commands
  // Whether each command can run as far as its filing and words tell; the
  // map, the score and the ways to win count only those that can.
  std::vector<bool> runs;
  std::set<int> reachableRooms;
  std::set<int> inPlay;  // nouns and creatures somewhere at the start or brought in

  bool Runs(const TokenUse& t) const { return runs[t.command]; }
  // Whether the token runs in a room the player can get to.
  bool RunsInReachedRoom(const TokenUse& t) const;
  bool IsLocation(int v) const;
  bool IsObject(int v) const { return g.IsNoun(v) || g.IsCreature(v); }
  // An object or room of the game that nothing in the description gives.
  bool IsBlankRoom(int r) const;
  bool IsBlankObject(int n) const;
  // What is wrong with printing message m, or "" when nothing is.
  std::string MessageMistake(int m) const;

 private:
  void FindRunnableCommands();
  void FindReachableRooms(const std::array<VariableValues, kVariableCount>& variables);
  void FindObjectsInPlay(const std::array<VariableValues, kVariableCount>& variables);
};

// A text that prints nothing: none, or no lines with anything on them.
bool IsEmpty(const Text& t);
// The words a player can type that a word list holds (each between blanks).
std::vector<std::string> WordsOf(std::string_view list);
// "room 5", "noun 201", "creature 300", or the number.
std::string ObjectName(int n);
// The same with the object's name: "room 5 (Cellar)".
std::string Labelled(int n, std::string_view name);

// The finders, one kind of mistake each, adding to the findings.
void FindExitsToNowhere(const Facts& f, std::vector<Finding>& out);
void FindUnreachable(const Facts& f, std::vector<Finding>& out);
void FindMissingNumbers(const Facts& f, std::vector<Finding>& out);
void FindUnusedState(const Facts& f, std::vector<Finding>& out);
void FindBadQuestions(const Facts& f, std::vector<Finding>& out);
void FindDeadCommands(const Facts& f, std::vector<Finding>& out);
void FindScoreMismatch(const Facts& f, std::vector<Finding>& out);
void FindNoWayToWin(const Facts& f, std::vector<Finding>& out);
void FindBadSubstitutions(const Facts& f, std::vector<Finding>& out);
void FindTextsPastTheEnd(const Facts& f, std::vector<Finding>& out);
void FindLightTestsThatNeverChange(const Facts& f, std::vector<Finding>& out);
void FindTreasureRoomNowhere(const Facts& f, std::vector<Finding>& out);
void FindPlayTraps(const Facts& f, std::vector<Finding>& out);

// Every author text with its place.
void EachText(const Facts& f, const std::function<void(const Text&, const Place&)>& visit);

}  // namespace plove::toolkit::check
