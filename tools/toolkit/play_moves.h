// The commands the search tries in a state: what a player who knows the
// game's words would sensibly type there. Every built-in verb the objects
// at hand allow, each author verb alone and with the objects at hand, and
// the answers a question may want.
#pragma once

#include <string>
#include <vector>

#include "database/model.h"

namespace plove::toolkit::play {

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
    std::string word;
    bool takesNoun = false, takesObject = false;
  };
  void AddObjectMoves(Game& g, std::vector<std::string>& out) const;

  std::vector<AuthorVerb> authorVerbs_;
  std::vector<bool> hasCommands_;  // by verb number
  std::vector<std::string> answers_;
};

}  // namespace plove::toolkit::play
