// The commands the search tries in a state: what a player who knows the
// game's words would sensibly type there. Every built-in verb the objects
// at hand allow, each author verb alone and with the objects at hand, and
// the answers a question may want.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/model.h"

namespace plove::toolkit::play {

// Whether the word is the name or a synonym of noun or creature n.
bool IsNamed(const Game& g, int n, std::string_view word);

// What the game's words and commands offer, worked out once.
class Moves {
 public:
  explicit Moves(Game& g);

  // The typed lines to try in the state g is in now.
  std::vector<std::string> In(Game& g) const;
  // The lines to try as the answer to a question, a number or a yes or no.
  const std::vector<std::string>& Answers() const { return answers_; }

 private:
  struct AuthorVerb {
    int verb = 0;
    std::string word;
    bool takesNoun = false, takesObject = false;
  };
  void AddObjectMoves(Game& g, std::vector<std::string>& out) const;
  // Whether the author's commands under a verb can care for noun n.
  bool CommandsTake(const Game& g, int verb, int n) const;

  std::vector<AuthorVerb> authorVerbs_;
  std::vector<std::set<std::string>> nounWords_;  // by verb: the nouns its commands name
  std::vector<bool> anyNoun_;                     // by verb: a command takes any noun
  std::vector<bool> hasCommands_;                 // by verb number
  std::vector<std::string> answers_;
};

}  // namespace plove::toolkit::play
