// Agreement words, the refusal of ALL, and the ALL sweep of the verbs
// that act on every fitting noun at hand.
#include "verbs/helpers.h"

#include "console/window.h"
#include "database/locations.h"
#include "database/places.h"
#include "verbs/doors.h"
#include "verbs/food_light.h"

namespace plove {

std::string_view IsAreFor(Game& g, int n) {
  return g.IsNoun(n) ? IsAre[g.Noun(n).Plural ? 1 : 0] : IsAre[0];
}

std::string_view ItThemFor(Game& g, int n) {
  return g.IsNoun(n) ? ItThem[g.Noun(n).Plural ? 1 : 0] : ItThem[0];
}

void RefuseAll(Game& g) {
  PrintLine(g, {"You can't use \"all\" in that manner."});
}

namespace {

struct SweepVerb {
  std::string_view verb;
  bool NounRecord::*flag;
  std::string_view nothingHere;
  VerbOutcome (*handle)(Game& g, std::string_view noun, std::string_view prep,
                        std::string_view object);
};

using Words = std::string_view;

// CLOSE, EAT and DRINK take only the noun; the others pass the preposition
// and the object of the command on unchanged.
constexpr SweepVerb kSweepVerbs[] = {
    {"OPEN", &NounRecord::Openable, "There's nothing here to open.",
     [](Game& g, Words n, Words p, Words o) {
       OpenObject(g, n, p, o);
       return VerbOutcome::Done;
     }},
    {"CLOSE", &NounRecord::Openable, "There's nothing here to close.",
     [](Game& g, Words n, Words, Words) {
       CloseObject(g, n);
       return VerbOutcome::Done;
     }},
    {"LOCK", &NounRecord::Lockable, "There's nothing here to lock.", LockObject},
    {"UNLOCK", &NounRecord::Lockable, "There's nothing here to unlock.", UnlockObject},
    {"EAT", &NounRecord::Edible, "There's nothing here to eat.",
     [](Game& g, Words n, Words, Words) {
       EatObject(g, n);
       return VerbOutcome::Done;
     }},
    {"DRINK", &NounRecord::Drinkable, "There's nothing here to drink.",
     [](Game& g, Words n, Words, Words) {
       DrinkObject(g, n);
       return VerbOutcome::Done;
     }},
};

}  // namespace

VerbOutcome SweepPresent(Game& g, std::string_view verb, std::string_view prep,
                         std::string_view object) {
  for (const SweepVerb& s : kSweepVerbs) {
    if (s.verb != verb) continue;
    // Own copies: a handler may change the parsed words it was given.
    const Word prepWord(prep), objectWord(object);
    bool found = false;
    VerbOutcome outcome = VerbOutcome::Done;
    // The handlers can open and move things: the present ones are asked
    // for again after each.
    ObjectSet present = PresentObjects(g);
    for (int i = present.NextAfter(0); g.IsNoun(i); i = present.NextAfter(i)) {
      if (!(g.Noun(i).*s.flag)) continue;
      const Word name = g.Noun(i).Name.view();
      // A noun called ALL would send its handler into this sweep again.
      if (name == "ALL") continue;
      if (s.handle(g, name, prepWord, objectWord) != VerbOutcome::Done)
        outcome = VerbOutcome::RestOfLineDropped;
      present = PresentObjects(g);
      found = true;
    }
    if (!found) PrintLine(g, {s.nothingHere});
    return outcome;
  }
  return VerbOutcome::Done;
}

}  // namespace plove
