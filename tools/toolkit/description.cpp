/*
 * Gives a game description its blank starting state, derives facts from where the nouns lie, and
 * translates between verb words and numbers. The derived facts are recomputed from the Game on
 * each call, so they follow later changes to it. Both verb lookups share one table that is built
 * at first use and not changed afterwards.
 */
#include "toolkit/description.h"

#include "database/loader.h"

namespace plove::toolkit {

namespace {

// The static is initialised once, even when several threads call together.
const Game& VerbTable() {
  static const std::unique_ptr<Game> table = [] {
    auto g = std::make_unique<Game>();
    BuildVerbTable(*g);
    return g;
  }();
  return *table;
}

void CountAt(DerivedCounts& c, int location) {
  if (location == LOC_CARRIED) ++c.carried;
  if (location == LOC_WORN) ++c.worn;
  if (location >= FIRST_ROOM && location <= LAST_ROOM) ++c.rooms[location];
  if (location >= FIRST_NOUN && location <= LAST_NOUN) ++c.nouns[location - FIRST_NOUN];
  if (location >= FIRST_CREATURE && location <= LAST_CREATURE)
    ++c.creatures[location - FIRST_CREATURE];
}

}  // namespace

RoomRecord DefaultRoom() {
  RoomRecord r;
  r.Name = "none";
  return r;
}

NounRecord DefaultNoun() {
  NounRecord n;
  n.Name = "none";
  n.Adjective = " ";
  n.Position = "none";
  return n;
}

CreatureRecord DefaultCreature() {
  CreatureRecord c;
  c.Name = "none";
  c.Adjective = " ";
  return c;
}

void ResetDescription(GameDescription& d) {
  d = GameDescription{};
  // Taken after the assignment above, which replaces the game that d held.
  Game& g = *d.game;
  g.StartRoom = FIRST_ROOM;
  g.StatusMode = 1;
  // One below the first number means none yet, so loops from FIRST_NOUN to MaxNoun run zero times.
  g.MaxRoom = FIRST_ROOM - 1;
  g.MaxNoun = FIRST_NOUN - 1;
  g.MaxCreature = 0;
  for (auto& r : g.Rooms) r = DefaultRoom();
  for (auto& n : g.Nouns) n = DefaultNoun();
  for (auto& c : g.Creatures) c = DefaultCreature();
  for (int q = 1; q <= MAX_QUESTIONS; ++q) g.Questions[q] = "NONE";
}

DerivedCounts CountContents(const Game& g) {
  DerivedCounts c;
  for (int n = FIRST_NOUN; n <= g.MaxNoun && n <= LAST_NOUN; ++n)
    CountAt(c, g.Nouns[n - FIRST_NOUN].Location);
  return c;
}

bool HasPlacedObjectsDerived(const Game& g, int noun) {
  for (int n = FIRST_NOUN; n <= g.MaxNoun && n <= LAST_NOUN; ++n)
    if (g.Nouns[n - FIRST_NOUN].PlacedOn == noun) return true;
  return false;
}

// The lowest matching index wins. An unknown word gives 0, the same as a match at index 0.
int VerbNumber(std::string_view word) {
  Word w(word);
  const Game& t = VerbTable();
  for (int v = 0; v <= LastVerbIndex; ++v)
    if (t.VerbNames[v] == w) return v;
  return 0;
}

std::string VerbName(int number) {
  if (number < 0 || number > LastVerbIndex) return "";
  return VerbTable().VerbNames[number].str();
}

}  // namespace plove::toolkit
