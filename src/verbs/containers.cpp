// PUT into an open container or beside another noun, and THROW at a
// creature or a noun.
#include "verbs/containers.h"

#include "console/window.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "parser/vocabulary.h"
#include "verbs/helpers.h"
#include "verbs/taking.h"

namespace plove {

namespace {

// The comparison is exact, so letter case matters: PutObject passes a lower-cased preposition with
// lower-case lists, while ThrowObject compares upper-case words. An empty word matches none of the
// lists used here.
bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> list) {
  for (std::string_view w : list) {
    if (word == w) return true;
  }
  return false;
}

// Whether `inner` lies somewhere inside `outer` (or is it). Putting a
// container into something it holds would make containment circular,
// and every location query would then run forever.
bool IsWithin(Game& g, int inner, int outer) {
  // Follows Location outward from `inner` until it reaches something that is no noun, such as a
  // room or the carried code. With a coin in a box in a bag, asking for the bag visits coin, box,
  // bag and answers true. The step limit ends the walk even if the records already hold a circle
  // that `outer` is not part of.
  for (int at = inner, steps = 0; g.IsNoun(at) && steps <= kLastNoun; ++steps) {
    if (at == outer) return true;
    at = g.Noun(at).Location;
  }
  return false;
}

// Creatures cannot be put anywhere, nor have things put into or beside
// them; true when one refused.
bool RefuseCreatures(Game& g, int n, int m, std::string_view noun, std::string_view object) {
  // The target is tested first, so when both words are creatures the reply names the target.
  // Callers go on to read noun records for both numbers, which is why this has to come before
  // those reads.
  if (m >= kFirstCreature) {
    PrintLine(g, {"Sorry, but the ", object, " won't let you."});
  } else if (n >= kFirstCreature) {
    PrintLine(g, {"Sorry, but the ", noun, " won't let you."});
  } else {
    return false;
  }
  return true;
}

void SayItself(Game& g, std::string_view noun, std::string_view prep) {
  PrintLine(g,
            {"Sorry, but it is impossible to ", g.TypedVerb, " the ", noun, " ", prep, " itself."});
}

// PutObject has already checked that n is present and, if it is a noun, movable. A creature can
// still arrive as n and is turned away by RefuseCreatures. The container must be open at this
// moment; Openable only chooses which refusal is printed, so a container that is open but not
// openable still accepts things.
void PutInside(Game& g, int n, std::string_view noun, std::string_view prep, std::string_view obj) {
  Word object(obj);
  const int m = FindObject(g, object);
  // Lower-cased only after the lookup, which gets the word as it was passed in; from here on it
  // serves the replies.
  LowerCase(object);
  if (m == n) {
    SayItself(g, noun, prep);
    return;
  }
  if (!IsPresent(g, m)) {
    PrintLine(g, {"Sorry, but there ", IsAreFor(g, m), " no ", object, " here."});
    return;
  }
  if (RefuseCreatures(g, n, m, noun, object)) return;
  const NounRecord& container = g.Noun(m);
  if (!container.Open) {
    if (container.Openable) {
      PrintLine(g, {"The ", object, " isn't open."});
    } else {
      PrintLine(g, {"It is impossible to ", LowerWord(g.VerbWord), " the ", noun, " ", prep,
                    " the ", object, "."});
    }
    return;
  }
  // Only the noun's own size is compared: what is inside does not count.
  if (g.Noun(n).Size < container.Size && !IsWithin(g, m, n)) {
    MoveNoun(g, n, m);
    PrintLine(g, {"You have put the ", noun, " ", prep, " the ", object, "."});
  } else {
    // Two cases share this reply. The sizes must differ, so a noun of size 4 goes into a container
    // of size 5 but one of size 5 does not. A container that itself lies within the noun is
    // refused too: with a bag inside a box, the box cannot go into the bag.
    PrintLine(g, {"The ", noun, " won't fit ", prep, " the ", object, "."});
  }
}

// Unlike PutInside, this needs no open container and records where the noun stands, unless the
// target lies in a container. In that case the noun joins it there if there is space.
void PutBeside(Game& g, int n, std::string_view noun, std::string_view prep, std::string_view obj) {
  Word object(obj);
  const int m = FindObject(g, object);
  LowerCase(object);
  const int at = LocationOf(g, m);
  if (m == n) {
    SayItself(g, noun, prep);
    return;
  }
  // Something in the player's hands or clothing is no place to set a noun beside, so it is refused
  // before its Location is used as the destination.
  if (at == LOC_CARRIED || at == LOC_WORN) {
    PrintLine(g,
              {at == LOC_CARRIED ? "You are carrying the " : "You are wearing the ", object, "."});
    return;
  }
  if (!IsPresent(g, m)) {
    PrintLine(g, {"There ", IsAreFor(g, m), " no ", object, " here."});
    return;
  }
  if (RefuseCreatures(g, n, m, noun, object)) return;
  // The direct Location of the target: a number up to MaxRoom is handled as a room, a larger one
  // as the noun that contains the target.
  const int holder = g.Noun(m).Location;
  if (holder > g.MaxRoom) {
    // Beside a noun in an open container: into that container, unplaced.
    const Word holderName = ObjectName(g, holder);
    // Both sizes together must stay below the holder's. With a holder of 10 and a target of 4, a
    // noun of 5 makes 9 and fits, while one of 6 makes 10 and is refused. Other contents are not
    // added up. The IsWithin test keeps a noun from going into a holder that is itself inside that
    // noun.
    if (g.Noun(n).Size + g.Noun(m).Size >= g.Noun(holder).Size || IsWithin(g, holder, n)) {
      PrintLine(g,
                {"The ", noun, " won't fit in the ", holderName, " ", prep, " the ", object, "."});
    } else {
      MoveNoun(g, n, holder);
      PrintLine(g, {"The ", noun, " ", IsAreFor(g, n), " now", " in the ", holderName, " ", prep,
                    " the ", object, "."});
    }
    return;
  }
  MoveNoun(g, n, holder);
  PrintLine(g, {"The ", noun, " ", IsAreFor(g, n), " now ", prep, " the ", object, "."});
  // The text reads like "on the table", built from the lower-cased words. The link is kept at both
  // ends: PlacedOn in the moved noun holds the target's number, and HasPlacedObjects marks the
  // target.
  g.EditNoun(n).Position.assign({prep, " the ", object});
  g.EditNoun(n).PlacedOn = static_cast<std::int16_t>(m);
  g.EditNoun(m).HasPlacedObjects = true;
}

// The noun must be carried or worn and the creature in the player's room. After these checks the
// throw goes ahead, and in each of the three outcomes the noun ends up in the room with its
// position cleared.
void ThrowAtCreature(Game& g, std::string_view nounWord, std::string_view prep,
                     std::string_view objectWord) {
  const int n = FindObject(g, nounWord);
  const int c = FindCreature(g, objectWord);
  const Word noun = LowerWord(nounWord), object = LowerWord(objectWord);
  const int at = LocationOf(g, n);
  CreatureRecord& creature = g.EditCreature(c);
  if (at != LOC_CARRIED && at != LOC_WORN) {
    PrintLine(g, {"You don't have the ", noun, "."});
    return;
  }
  if (creature.Location != g.PlayerRoom) {
    PrintLine(g, {"Sorry, but there is no ", object, " here to ", g.TypedVerb, " ", LowerWord(prep),
                  "."});
    return;
  }
  // The kill weapon is tested before hostility, so it also removes a creature that is not hostile.
  // The creature is sent to LOC_NOWHERE, while the weapon stays behind for the player to find.
  if (creature.KillWeapon == n) {
    PrintLine(g, {"Good throw! ", "The ", object, " disappears with a small \"puff\"."});
    SetLocation(g, c, LOC_NOWHERE);
  } else if (creature.Hostile) {
    PrintLine(g, {"Good throw!", " Unfortunately, that only made the ", object, " quite angry."});
    // HostileCreaturesTurn compares this with AngerLimit. With a limit of 3, a throw that raises
    // Anger from 2 to 3 lets the creature strike in that step if it is still in the player's room
    // and there is light.
    creature.Anger = Wrap16(creature.Anger + 1);
  } else {
    PrintLine(g, {"Good throw! ", "However, the ", object, " appears confused by your actions."});
  }
  MoveNoun(g, n, g.PlayerRoom);
  ClearPosition(g, n);
}

void ThrowAtNoun(Game& g, std::string_view nounWord, std::string_view prepWord,
                 std::string_view objectWord) {
  const int n = FindObject(g, nounWord);
  const int m = FindObject(g, objectWord);
  const Word noun = LowerWord(nounWord), object = LowerWord(objectWord), prep = LowerWord(prepWord);
  const int at = LocationOf(g, n);
  if (m == n) {
    PrintLine(g, {"You can't ", g.TypedVerb, " the ", noun, " ", prep, " itself."});
  } else if (at != LOC_CARRIED && at != LOC_WORN) {
    PrintLine(g, {"You don't have the ", noun, "."});
  } else if (LocationOf(g, m) != g.PlayerRoom) {
    // A target the player is carrying fails this test as well, since its location is then not the
    // room.
    PrintLine(g, {"There ", IsAreFor(g, m), " no ", object, " here."});
  } else {
    // The noun lands beside the target, never inside it.
    PrintLine(g, {noun, ": Thrown"});
    // The noun receives the same location value as the target. No size is compared and no PlacedOn
    // link is made, in contrast to PutBeside.
    const int where = RawLocation(g, m);
    ClearPosition(g, n);
    MoveNoun(g, n, where);
  }
}

}  // namespace

// Settles what can be said about the noun alone, then lets the preposition choose between
// PutInside and PutBeside. The object word is passed on in its original case because both helpers
// look it up themselves.
VerbOutcome PutObject(Game& g, std::string_view nounWord, std::string_view prepWord,
                      std::string_view objectWord) {
  Word noun(nounWord), prep(prepWord);
  const Word object(objectWord);
  if (noun == "ALL" || object == "ALL") {
    RefuseAll(g);
    return VerbOutcome::Done;
  }
  const int n = FindObject(g, noun);
  LowerCase(noun);
  LowerCase(prep);
  // Movable is read for nouns only. A creature skips that test and gets its refusal later, from
  // the helper the preposition selects.
  if (!IsPresent(g, n)) {
    PrintLine(g, {"Sorry, but there ", IsAreFor(g, n), " no ", noun, " here."});
  } else if (g.IsNoun(n) && !g.Noun(n).Movable) {
    PrintLine(g, {"Sorry, but it is impossible to move the ", noun, "."});
  } else if (IsOneOf(prep, {"in", "inside", "into"})) {
    PutInside(g, n, noun, prep, object);
  } else if (IsOneOf(prep, {"with", "near", "behind", "beside", "on", "by", "under"})) {
    PutBeside(g, n, noun, prep, object);
  } else {
    // A missing preposition ends up here too, because an empty word is in neither list.
    PrintLine(g, {"Sorry, I don't understand what you mean. ", "You need to ", "\"", g.TypedVerb,
                  "\"", " the ", "\"", noun, "\"", " some place."});
    return VerbOutcome::RestOfLineDropped;
  }
  return VerbOutcome::Done;
}

// Without a preposition a throw is a plain drop. The accepted prepositions are not told apart
// afterwards: throwing INTO a box does the same as throwing AT it, and the noun lands beside it.
// AttackVerb also comes here, with AT, when the weapon is a noun that cannot shoot.
void ThrowObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object) {
  const Word n(noun), p(prep), o(object);
  if (n == "ALL" || o == "ALL") {
    RefuseAll(g);
  } else if (p.empty()) {
    DropObject(g, n);
  } else if (!IsOneOf(p, {"AT", "TO", "ACROSS", "IN", "INSIDE", "INTO"})) {
    PrintLine(g, {"I don't understand what you mean."});
  } else if (IsCreatureWord(g, o)) {
    ThrowAtCreature(g, n, p, o);
  } else {
    ThrowAtNoun(g, n, p, o);
  }
}

}  // namespace plove
