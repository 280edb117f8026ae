// EAT and DRINK, which may poison the player, and LIGHT and EXTINGUISH,
// which switch light sources.
#include "verbs/food_light.h"

#include "console/window.h"
#include "database/locations.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "verbs/helpers.h"
#include "verbs/taking.h"

namespace plove {

namespace {

// Looks the word up and gives the lower-case copy for the replies.
int LookUp(Game& g, Word& w) {
  // Works on the caller's word in place. Upper-casing first lets a word already lowered for a
  // reply be looked up again, as ConsumeObject does with the one from EatObject.
  TrimUpper(w);
  const int n = FindObject(g, w);
  LowerCase(w);
  return n;
}

// The IsNoun test comes first, so a creature's number or 0 gives false and no noun record is read
// for it.
bool IsLightSource(Game& g, int n) {
  return g.IsNoun(n) && g.Noun(n).LightSource;
}

}  // namespace

void EatObject(Game& g, std::string_view word) {
  Word w(word);
  if (w == "ALL") {
    SweepPresent(g, "EAT", "", "");
    return;
  }
  const int n = FindObject(g, w);
  LowerCase(w);
  if (!IsPresent(g, n)) {
    PrintLine(g, {"The ", w, " ", IsAreFor(g, n), " not here to eat."});
  } else if (!g.IsNoun(n) || !g.Noun(n).Edible) {
    // A creature that is present also ends here, as only nouns can be edible.
    PrintLine(g, {"Eat the ", w, "?  You must be kidding!"});
  } else {
    ConsumeObject(g, w);
  }
}

void DrinkObject(Game& g, std::string_view word) {
  Word w(word);
  if (w == "ALL") {
    SweepPresent(g, "DRINK", "", "");
    return;
  }
  const int n = FindObject(g, w);
  LowerCase(w);
  if (!IsPresent(g, n)) {
    PrintLine(g, {"The ", w, " is not here to drink."});
  } else if (!g.IsNoun(n) || !g.Noun(n).Drinkable) {
    PrintLine(g, {"You must be joking about drinking the ", w, "!"});
  } else {
    ConsumeObject(g, w);
  }
}

// Builds the whole reply in g.OutLine and prints it once at the end. It tests neither presence nor
// Edible or Drinkable: EatObject and DrinkObject do that first.
void ConsumeObject(Game& g, std::string_view word) {
  g.OutLine = "That was delicious!";
  Word w(word);
  const int n = LookUp(g, w);
  // Only what can be carried is used up: a spring or a fruit tree stays.
  if (g.IsNoun(n) && g.Noun(n).Movable) MoveNoun(g, n, LOC_NOWHERE);
  // Separate from the Movable test, so a poisoned spring kills the player although it stays in
  // place.
  if (g.IsNoun(n) && g.Noun(n).Poisonous) {
    g.OutLine += " But wait! The ";
    g.OutLine += w;
    g.OutLine += " was poisoned. ";
    g.OutLine += "Too late.... ";
    g.PlayerDead = true;
  }
  PrintLine(g);
}

void LightObject(Game& g, std::string_view word) {
  Word w(word);
  const int n = LookUp(g, w);
  // TURN also comes here through TurnVerb, so the typed verb picks the wording: LIGHT LAMP answers
  // "now lit", TURN ON LAMP "now on".
  const bool light = g.VerbWord == "LIGHT";
  if (!IsLightSource(g, n)) {
    PrintLine(g, {"Sorry, I don't know how to do that with the ", w, "."});
  } else if (g.Noun(n).On) {
    PrintLine(g, {"The ", w, " ", IsAreFor(g, n), light ? " already lit." : " already on."});
  } else {
    g.EditNoun(n).On = true;
    PrintLine(g, {"The ", w, " ", IsAreFor(g, n), light ? " now lit." : " now on."});
  }
}

void ExtinguishObject(Game& g, std::string_view word) {
  Word w(word);
  const int n = LookUp(g, w);
  const bool extinguish = g.VerbWord == "EXTINGUISH";
  if (!IsLightSource(g, n)) {
    PrintLine(g, {"Sorry, I don't know how to do that with the ", w, "."});
  } else if (g.Noun(n).On) {
    // The record is opened for editing only when the flag really changes; a lamp already off is
    // just read.
    g.EditNoun(n).On = false;
    PrintLine(g, {"The ", w, " ", IsAreFor(g, n), extinguish ? " now extinguished." : " now off."});
  } else {
    PrintLine(g, {"The ", w, " ", IsAreFor(g, n), extinguish ? " not even lit." : " not even on."});
  }
}

}  // namespace plove
