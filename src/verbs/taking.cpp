// GET, WEAR, DROP and REMOVE, their ALL forms, INVENTORY, and the release
// of placements when a noun is picked up.
#include "verbs/taking.h"

#include "console/window.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "verbs/helpers.h"
#include "verbs/looking.h"

namespace plove {

namespace {

// The answer to GET or WEAR of a creature.
void RefuseCreature(Game& g, int n, std::string_view word) {
  if (g.Creature(n).Hostile) {
    PrintLine(g, {"I wouldn't do that if I were you..."});
  } else {
    PrintLine(g, {"The ", word, " won't let you."});
  }
}

void SayNotHere(Game& g, int n, std::string_view word) {
  BlankLine(g);
  PrintLine(g, {"Sorry, but there ", IsAreFor(g, n), " no ", word, " here to ", g.TypedVerb, "."});
}

// The load tests shared by GET and WEAR; true when one refused. The
// totals already hold a noun that sits in a carried container, so such a
// noun is counted twice: that is how the limits have always worked.
bool RefuseLoad(Game& g, int n, std::string_view word, std::string_view action) {
  // The noun's own weight and size come first: a noun over the limit is refused even with empty
  // hands, and gets its own reply.
  const NounRecord& noun = g.Noun(n);
  if (noun.Weight > LOAD_LIMIT) {
    PrintLine(g, {"Too heavy. You aren't strong enough to ", action, " the ", word, "."});
    return true;
  }
  if (noun.Size > LOAD_LIMIT) {
    PrintLine(g, {"The ", word, " ", IsAreFor(g, n), " far too bulky to ", action, "."});
    return true;
  }
  const Load load = CarriedLoad(g);
  // The limit itself is allowed: with 70 carried, a noun of weight 30 makes 100 and passes, while
  // 31 makes 101 and is refused.
  if (load.Weight + noun.Weight > LOAD_LIMIT) {
    PrintLine(g, {"You aren't strong enough to carry your current load plus the ", word, "."});
  } else if (load.Size + noun.Size > LOAD_LIMIT) {
    PrintLine(g, {"Your load would be too bulky to manage if you took the ", word, "."});
  } else {
    return false;
  }
  return true;
}

// Runs a single-noun handler for every noun stored at `where` that passes
// `pick`, making the lookup prefer that very noun; false when none did.
template <typename Pick>
bool ForEachNounAt(Game& g, int where, Pick pick, void (*handle)(Game&, std::string_view)) {
  bool found = false;
  // The handler may move noun i away before the search goes on, so NextNounAt must continue from
  // the number i and not rely on i still being at where.
  for (int i = NextNounAt(g, where, 0); i != 0; i = NextNounAt(g, where, i)) {
    const NounRecord& noun = g.Noun(i);
    if (!pick(noun)) continue;
    // With two keys in the room, the name alone would not tell the handler's FindObject which one
    // is meant. The three fields are not put back, so after the loop they name the last noun
    // handled.
    g.NounNum = static_cast<ObjectNumber>(i);
    g.MatchAdjective = noun.Adjective;
    g.NounWord = noun.Name;
    // The handler gets a view of this local copy, so its text holds while the handler changes the
    // game.
    const Word name = noun.Name.view();
    handle(g, name);
    // Set even when the handler refuses, so the caller's "nothing here" line appears when no noun
    // was tried.
    found = true;
  }
  return found;
}

void ListNounsAt(Game& g, int where) {
  for (int i = NextNounAt(g, where, 0); i != 0; i = NextNounAt(g, where, i)) {
    const NounRecord& noun = g.Noun(i);
    Word line("  ");
    if (noun.Adjective != "NO_ADJ") {
      line += noun.Adjective;
      line += ' ';
    }
    line += noun.Name;
    LowerCase(line);
    PrintLine(g, {line});
    if (noun.Open) ListContents(g, i, 2);
  }
}

}  // namespace

void MoveNoun(Game& g, int noun, int to) {
  if (!g.IsNoun(noun)) return;
  const NounRecord& n = g.Noun(noun);
  // n refers to the live record, so the old location must be counted down before SetLocation
  // replaces it.
  AdjustCount(g, n.Location, -1);
  SetLocation(g, noun, to);
  AdjustCount(g, to, +1);
}

void TakeObject(Game& g, std::string_view word) {
  Word w(word);
  const int n = FindObject(g, w);
  LowerCase(w);
  const Word adj = AdjectiveOf(g, n);
  // Tested before the lookup result, so a door gets this answer whatever object, if any, the word
  // found.
  if (w == "door") {
    PrintLine(g, {g.Room(g.PlayerRoom).LockedDoor ? "The door won't budge."
                                                  : "The doorway won't budge."});
    return;
  }
  // Creature numbers lie above the noun numbers, so they must leave before the noun record is
  // read.
  if (n >= kFirstCreature) {
    RefuseCreature(g, n, w);
    return;
  }
  const NounRecord& noun = g.Noun(n);
  if (noun.Location == LOC_CARRIED) {
    PrintLine(g, {"You already have the ", adj, " ", w, "."});
  } else if (n == 0 || !IsPresent(g, n)) {
    SayNotHere(g, n, w);
  } else if (!noun.Movable) {
    PrintLine(g, {"Sorry, but it is impossible to ", g.TypedVerb, " the ", w, "."});
  } else if (!RefuseLoad(g, n, w, "carry")) {
    MoveNoun(g, n, LOC_CARRIED);
    ClearPosition(g, n);
    PrintLine(g, {adj, " ", w, ": Taken."});
    // The win is marked on the room the player stands in, and a refused GET does not get here.
    if (noun.WinsWhenTaken) g.EditRoom(g.PlayerRoom).WinsGame = true;
  }
}

void WearObject(Game& g, std::string_view word) {
  Word w(word);
  const int n = FindObject(g, w);
  LowerCase(w);
  if (n >= kFirstCreature) {
    RefuseCreature(g, n, w);
    return;
  }
  const Word adj = AdjectiveOf(g, n);
  const NounRecord& noun = g.Noun(n);
  if (noun.Location == LOC_WORN) {
    PrintLine(g, {"You are already wearing the ", adj, " ", w, "."});
  } else if (n == 0 || !IsPresent(g, n)) {
    SayNotHere(g, n, w);
  } else if (!noun.Wearable) {
    PrintLine(g, {"Sorry, but the ", adj, " ", w, " can't be worn."});
  } else if (!noun.Movable) {
    PrintLine(g, {"Sorry, but it is impossible to ", g.TypedVerb, " the ", w, "."});
  } else if (!RefuseLoad(g, n, w, "wear")) {
    MoveNoun(g, n, LOC_WORN);
    ClearPosition(g, n);
    PrintLine(g, {"You are now wearing the ", adj, " ", w, "."});
  }
}

void DropObject(Game& g, std::string_view word) {
  Word w(word);
  const int n = FindObject(g, w);
  LowerCase(w);
  const Word adj = AdjectiveOf(g, n);
  const int loc = g.Noun(n).Location;
  // Worn nouns count as held, which lets RemoveAll use this handler. A noun inside a carried bag
  // does not: its location is the bag.
  if (g.IsNoun(n) && (loc == LOC_CARRIED || loc == LOC_WORN)) {
    MoveNoun(g, n, g.PlayerRoom);
    PrintLine(g, {adj, " ", w, ": Dropped."});
  } else {
    PrintLine(g, {"You don't have the ", adj, " ", w, "."});
  }
}

void TakeAll(Game& g) {
  // Fixed nouns are skipped without a word; a movable one that is too heavy still gets its
  // refusal.
  if (!ForEachNounAt(
          g, g.PlayerRoom, [](const NounRecord& n) { return n.Movable; }, TakeObject)) {
    PrintLine(g, {"There is nothing here that can be taken."});
  }
}

void WearAll(Game& g) {
  // Looks at the room alone: clothes already in hand are not put on.
  if (!ForEachNounAt(
          g, g.PlayerRoom, [](const NounRecord& n) { return n.Wearable; }, WearObject)) {
    PrintLine(g, {"There is nothing here that can be worn."});
  }
}

void DropAll(Game& g) {
  // Nouns in a carried bag have the bag as their location, so they go down with it; worn nouns
  // stay on.
  if (!ForEachNounAt(
          g, LOC_CARRIED, [](const NounRecord&) { return true; }, DropObject)) {
    PrintLine(g, {"You aren't carrying anything."});
  }
}

void RemoveAll(Game& g) {
  // DropObject puts the clothes in the room, not in the player's hands.
  if (!ForEachNounAt(
          g, LOC_WORN, [](const NounRecord&) { return true; }, DropObject)) {
    PrintLine(g, {"You aren't wearing anything."});
  }
}

void ShowInventory(Game& g) {
  // The count stands in for a search, so it must agree with the nouns' locations; MoveNoun keeps
  // the two in step.
  if (g.CarriedCount > 0) {
    PrintLine(g, {"You are carrying the following:"});
    ListNounsAt(g, LOC_CARRIED);
  } else {
    PrintLine(g, {"You aren't carrying anything."});
  }
  if (g.WornCount > 0) {
    PrintLine(g, {"You are wearing the following:"});
    ListNounsAt(g, LOC_WORN);
  }
}

void ClearPosition(Game& g, int noun) {
  if (!g.IsNoun(noun)) return;
  NounRecord& n = g.EditNoun(noun);
  n.Position = "none";
  // The flag spares the scan when nothing was placed on this noun.
  if (!n.HasPlacedObjects) return;
  for (int i = kFirstNoun; i <= g.MaxNoun && i <= kLastNoun; ++i) {
    if (g.Noun(i).PlacedOn != noun) continue;
    NounRecord& other = g.EditNoun(i);
    other.PlacedOn = 0;
    other.Position = "none";
  }
  n.HasPlacedObjects = false;
}

}  // namespace plove
