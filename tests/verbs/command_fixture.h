// A world for the built-in verbs: author texts in a description file, and
// commands played from their parsed words the way the main loop plays
// them (presence check, built-in verb, room description).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "database/locations.h"
#include "database/model.h"
#include "database/places.h"
#include "database/text.h"
#include "database/turns.h"
#include "database/word_index.h"
#include "parser/nouns.h"
#include "support/game_fixture.h"
#include "verbs/dispatcher.h"
#include "verbs/looking.h"
#include "verbs/messages.h"

namespace plove::testing {

class CommandFixture : public GameFixture {
 protected:
  // Writes the description file with these lines as records 1, 2, ...; a
  // DescrRef {k, n} then names n lines from line k.
  void WriteTexts(std::initializer_list<std::string_view> lines) {
    WriteDescriptions({lines.begin(), lines.end()});
  }

  // Plays one parsed command and returns what it printed. The turn is
  // counted first, as the main loop counts it.
  std::string Run(std::string_view verb, std::string_view noun = "", std::string_view prep = "",
                  std::string_view object = "") {
    // The test may have changed the world since.
    ForgetWordIndex(g);
    ForgetPlaces(g);
    g.VerbWord = verb;
    g.NounWord = noun;
    g.PrepWord = prep;
    g.ObjectWord = object;
    if (typedVerb.empty()) {
      g.TypedVerb = LowerWord(verb);
    } else {
      g.TypedVerb = typedVerb;
    }
    g.NounNum = 0;
    g.ObjectNum = 0;
    g.NounNum = FindObject(g, noun);
    g.ObjectNum = FindObject(g, object);
    g.TurnCount = Wrap16(g.TurnCount + 1);
    AdvanceClock(g);
    if (ObjectsArePresent(g, g.NounWord, g.ObjectWord))
      DoStandardVerb(g, g.VerbWord, g.NounWord, g.PrepWord, g.ObjectWord);
    DescribeRoom(g);
    return Output();
  }

  // Puts a noun somewhere else, keeping the contents counts right.
  void Place(int noun, int location) {
    AdjustCount(g, g.Noun(noun).Location, -1);
    SetLocation(g, noun, location);
    AdjustCount(g, location, +1);
  }

  std::string typedVerb;  // the verb as typed, when it is not the verb word
  TempDir dir;
};

}  // namespace plove::testing
