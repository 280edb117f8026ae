// The commands the search tries in a state: what a player who knows the
// game's words would sensibly type there. Every built-in verb the objects
// at hand allow; every verb the author's commands answer (built-in or the
// author's own) alone, with each noun or creature at hand they take, and
// in each form with an object a player types (PUT ... IN, ON, UNDER,
// BEHIND or NEAR, SHOW ... TO, THROW ... AT, UNLOCK ... WITH ...); and the
// answers a question may want, with one wrong word and one wrong number.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/model.h"
#include "toolkit/checks/command_walk.h"

namespace plove::toolkit::play {

// Whether the word is the name or a synonym of noun or creature n.
bool IsNamed(const Game& g, int n, std::string_view word);

// What the game's words and commands offer, worked out once.
class Moves {
 public:
  explicit Moves(Game& g);

  // The sensible lines to type in the state g is in now, each once, in
  // the order the search tries them.
  std::vector<std::string> In(Game& g) const;
  // The lines to try as the answer to a question, a number or a yes or no:
  // the right ones, and one a test does not hold.
  const std::vector<std::string>& Answers() const { return answers_; }

 private:
  struct TypedVerb {
    int verb = 0;
    std::string word;
  };
  // The ranges ask_number asks in, and the numbers its tests compare.
  struct NumberTests {
    std::vector<std::pair<int, int>> ranges;
    std::set<int> is, above, below;
    void Add(const WalkedToken& t);
    bool AnyHolds(int n) const;
  };
  static std::vector<std::string> AnswersOf(const Game& g, const NumberTests& numbers, bool yesNo);
  static std::string WrongAnswer(const std::vector<std::string>& right);

  void AddObjectMoves(Game& g, std::vector<std::string>& out) const;
  void AddObjectForms(Game& g, const TypedVerb& v, const std::vector<int>& here,
                      const std::vector<int>& carried, const std::function<std::string(int)>& name,
                      std::vector<std::string>& out) const;
  // Whether the author's commands under a verb can care for noun n, as
  // the noun or as the object of the typed line.
  bool CommandsTake(const Game& g, int verb, int n) const;
  bool CommandsTakeObject(const Game& g, int verb, int n) const;

  std::vector<TypedVerb> typedVerbs_;  // the verbs the author's commands answer
  // By verb number: the nouns and objects its commands name, and whether
  // one takes any.
  std::vector<std::set<std::string>> nounWords_, objectWords_;
  std::vector<bool> anyNoun_, anyObject_;
  std::vector<bool> anyNounWithObject_;  // a command names an object and no noun
  std::vector<bool> takesObject_;
  std::vector<bool> hasCommands_;
  std::vector<std::string> answers_;
};

}  // namespace plove::toolkit::play
