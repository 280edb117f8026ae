// ATTACK, and the end-of-turn step in which hostile creatures grow
// impatient and strike, and the author's running counters advance.
#include "verbs/combat.h"

#include <algorithm>
#include <cassert>

#include "console/window.h"
#include "database/light.h"
#include "database/places.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "parser/vocabulary.h"
#include "verbs/containers.h"
#include "verbs/helpers.h"
#include "verbs/shooting.h"

namespace plove {

namespace {

void FightBareHanded(Game& g, int c, std::string_view noun) {
  PrintLine(g, {"[With your bare hands]"});
  const Word name = LowerWord(noun);
  CreatureRecord& creature = g.EditCreature(c);
  const int gender = GenderIndex(creature.Gender);
  if (creature.Hostile) {
    PrintLine(g, {"You fight the ", name, " for a while, but end up only ", "making ",
                  PronounObject[gender], " angry."});
    BlankLine(g);
    creature.Anger = Wrap16(creature.Anger + 1);
  } else {
    PrintLine(g, {"You fight the ", name, " for a while, but ", PronounSubject[gender],
                  " writhes in your fingers ", "and slips free, scratching you in the process. ",
                  "The ", name, " seems puzzled and confused by your actions."});
  }
}

// A hostile creature with the player in a lit room counts the turns and
// warns on the two turns before it strikes.
void CountHostileTurn(Game& g, int c) {
  CreatureRecord& creature = g.EditCreature(c);
  creature.HostileTurns = Wrap16(creature.HostileTurns + 1);
  if (creature.HostileTurns == creature.AttackAfterTurns) {
    CreatureAttacks(g, c);
  } else if (creature.HostileTurns > creature.AttackAfterTurns - 3) {
    PrintLine(g, {" The ", LowerWord(creature.Name), " seems to be getting angrier!"});
  }
}

// The creatures whose count of turns may need starting again: those
// counted at the last turn, or every one once the records were written
// whole since (loaded, restored, undone), which is when a count can appear
// that no turn made.
const ObjectSet& MayBeCounting(Game& g) {
  CountingCreatures& counting = g.Counting;
  if (counting.WholeWrites == g.Creatures.WholeWrites()) return counting.Set;
  counting = {ObjectSet{}, g.Creatures.WholeWrites()};
  for (int c = kFirstCreature; g.IsCreature(c); ++c) counting.Set.Add(c);
  return counting.Set;
}

// Checked by a debug build before each turn: no creature counts turns
// that MayBeCounting leaves out.
[[maybe_unused]] bool CountingKnownRight(Game& g) {
  const ObjectSet& counting = MayBeCounting(g);
  for (int c = kFirstCreature; g.IsCreature(c); ++c) {
    if (g.Creature(c).HostileTurns != 0 && !counting.Has(c)) return false;
  }
  return true;
}

}  // namespace

void AttackVerb(Game& g, std::string_view noun, std::string_view prep, std::string_view object) {
  const Word n(noun), p(prep), o(object);
  if (n == "ALL" || o == "ALL") {
    RefuseAll(g);
    return;
  }
  if (!IsCreatureWord(g, n)) {
    PrintLine(g, {"You want to do what?"});
    return;
  }
  const int c = FindCreature(g, n);
  const int w = p == "WITH" ? FindObject(g, o) : 0;
  if (w >= kFirstNoun && g.Noun(w).CanShoot) {
    ShootAt(g, n, p, o);
  } else if (w >= kFirstNoun) {
    ThrowObject(g, o, "AT", n);
  } else {
    FightBareHanded(g, c, n);
  }
}

void HostileCreaturesTurn(Game& g) {
  for (std::int16_t& counter : g.Counters) {
    if (counter > 0) counter = Wrap16(counter + 1);
  }
  // Only a hostile creature in the player's room keeps its count of
  // turns; attacks move nobody, so the two passes see one state.
  assert(CountingKnownRight(g) && "a creature counts turns the set does not hold");
  const int room = g.PlayerRoom;
  const ObjectSet& counting = MayBeCounting(g);
  for (int c = counting.NextAfter(0); c != 0; c = counting.NextAfter(c)) {
    const CreatureRecord& creature = g.Creature(c);
    if (creature.HostileTurns != 0 && (creature.Location != room || !creature.Hostile))
      g.EditCreature(c).HostileTurns = 0;
  }
  ObjectSet counted;
  for (int c = NextCreatureAt(g, room, 0); c != 0; c = NextCreatureAt(g, room, c)) {
    const CreatureRecord& creature = g.Creature(c);
    if (!creature.Hostile) continue;
    if (creature.Anger >= creature.AngerLimit && IsLit(g)) {
      CreatureAttacks(g, c);
    } else if (creature.AttackAfterTurns > 0 && IsLit(g)) {
      CountHostileTurn(g, c);
    } else if (creature.HostileTurns != 0) {
      g.EditCreature(c).HostileTurns = 0;
    }
    if (creature.HostileTurns != 0) counted.Add(c);
  }
  g.Counting.Set = counted;
}

void CreatureAttacks(Game& g, int creature) {
  CreatureRecord& c = g.EditCreature(creature);
  BlankLine(g);
  PrintLine(
      g, {"The ", LowerWord(c.Name), " seems to calm down for a moment but suddenly attacks..."});
  if (c.Anger >= c.AngerLimit) {
    c.Anger = 0;
  } else {
    c.HostileTurns = 0;
  }
  g.PlayerDead = true;
}

}  // namespace plove
