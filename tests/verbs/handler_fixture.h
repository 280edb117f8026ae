// Calls a built-in verb handler directly, with the parsed words set as the
// parser leaves them, and returns what it printed.
#pragma once

#include <string>
#include <string_view>

#include "database/places.h"
#include "database/word_index.h"
#include "parser/nouns.h"
#include "support/game_fixture.h"
#include "verbs/outcome.h"

namespace plove::testing {

class HandlerFixture : public GameFixture {
 protected:
  // The parse of a command: canonical verb, the verb as typed, the words
  // and the objects they resolve to.
  void Parse(std::string_view verb, std::string_view typed, std::string_view noun = "",
             std::string_view prep = "", std::string_view object = "") {
    // The test may have changed the world since.
    ForgetWordIndex(g);
    ForgetPlaces(g);
    g.VerbWord = verb;
    g.TypedVerb = typed;
    g.NounWord = noun;
    g.PrepWord = prep;
    g.ObjectWord = object;
    g.NounNum = g.ObjectNum = 0;
    g.MatchAdjective = "";
    g.NounNum = FindObject(g, noun);
    g.ObjectNum = FindObject(g, object);
    outcome = VerbOutcome::Done;
  }

  // Runs the handler call and returns its output.
  template <typename Call>
  std::string Say(Call call) {
    Output();
    call();
    return Output();
  }

  VerbOutcome outcome = VerbOutcome::Done;  // what the last handler that tells it left
};

}  // namespace plove::testing
