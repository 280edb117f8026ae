/*
 * Makes empty game descriptions and works out what follows from a game's records: how much each
 * place holds, whether anything is placed on a noun, and which number belongs to a verb word. A
 * reset fills every record from the same default functions that callers can use for a single
 * record. Both verb lookups read one shared table, built on first use and constant from then on.
 */
#include "toolkit/description/description.h"

#include "database/loader.h"

namespace plove::toolkit {

namespace {

const Game& VerbTable() {
  static const std::unique_ptr<Game> kTable = [] {
    auto g = std::make_unique<Game>();
    BuildVerbTable(*g);
    return g;
  }();
  return *kTable;
}

// Rooms are counted under their own number, nouns and creatures from 0, so a noun inside noun
// kFirstNoun adds to nouns[0]. A location of nowhere adds to no count.
void CountAt(DerivedCounts& c, int location) {
  if (location == LOC_CARRIED) ++c.carried;
  if (location == LOC_WORN) ++c.worn;
  if (location >= kFirstRoom && location <= kLastRoom) ++c.rooms[location];
  if (location >= kFirstNoun && location <= kLastNoun) ++c.nouns[location - kFirstNoun];
  if (location >= kFirstCreature && location <= kLastCreature)
    ++c.creatures[location - kFirstCreature];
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
  Game& g = *d.game;
  g.StartRoom = kFirstRoom;
  g.StatusMode = 1;
  // One below the first number means there are none, so loops that run up to MaxRoom do nothing.
  g.MaxRoom = kFirstRoom - 1;
  g.MaxNoun = kFirstNoun - 1;
  g.MaxCreature = 0;
  for (auto& r : g.Rooms.Unjournaled()) r = DefaultRoom();
  for (auto& n : g.Nouns.Unjournaled()) n = DefaultNoun();
  for (auto& c : g.Creatures.Unjournaled()) c = DefaultCreature();
  for (int q = 1; q <= kMaxQuestions; ++q) g.Questions[q] = "NONE";
}

DerivedCounts CountContents(const Game& g) {
  DerivedCounts c;
  for (int n = kFirstNoun; n <= g.MaxNoun && n <= kLastNoun; ++n)
    CountAt(c, g.Nouns[n - kFirstNoun].Location);
  return c;
}

bool HasPlacedObjectsDerived(const Game& g, int noun) {
  for (int n = kFirstNoun; n <= g.MaxNoun && n <= kLastNoun; ++n)
    if (g.Nouns[n - kFirstNoun].PlacedOn == noun) return true;
  return false;
}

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
