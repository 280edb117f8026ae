// Condition tokens: each tests one fact of the game and changes nothing.
// A number that names no flag, counter, variable, noun or creature makes
// its test false, so a wrong game file never reads outside a table.
#include "commands/conditions.h"

#include "commands/parameters.h"
#include "console/input.h"
#include "console/window.h"
#include "database/light.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/text.h"
#include "database/turns.h"
#include "parser/vocabulary.h"

namespace plove {

namespace {

using T = Token;

// Tests come in threes that compare a value =, >, < the parameter; first
// is the = test of the three.
bool Compare(int value, Token first, Token test, int p) {
  // The distance from the first code picks the comparison, so the three tokens must stay next to
  // each other in this order. For ScoreAbove the distance from ScoreIs is 1, so a score of 50
  // against 50 is false and 51 is true.
  switch (CodeOf(test) - CodeOf(first)) {
    case 0:
      return value == p;
    case 1:
      return value > p;
    default:
      return value < p;
  }
}

// The noun field a test of noun p1 (21-31) or of the command's noun
// (39-48) looks at.
bool NounFieldHolds(const NounRecord& r, Token test) {
  switch (test) {
    case T::IsOn:
    case T::NounIsOn:
      return r.On;
    case T::IsOff:
    case T::NounIsOff:
      return !r.On;
    case T::IsOpen:
    case T::NounIsOpen:
      return r.Open;
    case T::IsClosed:
    case T::NounIsClosed:
      return !r.Open;
    case T::IsLocked:
    case T::NounIsLocked:
      return r.Locked;
    case T::IsUnlocked:
    case T::NounIsUnlocked:
      return !r.Locked;
    case T::IsEdible:
    case T::NounIsEdible:
      return r.Edible;
    case T::IsDrinkable:
    case T::NounIsDrinkable:
      return r.Drinkable;
    case T::IsPoisonous:
    case T::NounIsPoisonous:
      return r.Poisonous;
    case T::IsMovable:
    case T::NounIsMovable:
      return r.Movable;
    default:
      return false;
  }
}

// False when n is no noun.
bool NounField(Game& g, int n, Token test) {
  // IsNoun comes first so that Noun is never asked for a number outside the nouns. For such a
  // number both tests of a pair are false: a creature is neither on nor off, neither open nor
  // closed.
  return g.IsNoun(n) && NounFieldHolds(g.Noun(n), test);
}

// One noun alone must reach the points, they are not added up: two carried nouns of 5 points each
// do not pass for 10. Worn nouns have another location and are not looked at.
bool CarriesTreasure(Game& g, int points) {
  for (int n = NextNounAt(g, LOC_CARRIED, 0); n != 0; n = NextNounAt(g, LOC_CARRIED, n))
    if (g.Noun(n).Points >= points) return true;
  return false;
}

// Prints the yes-or-no question and gives the reply's first letter.
char AskYesNo(Game& g) {
  // Every call prints the question and reads a new line, so a command that tests for yes and then
  // for no asks twice. A reply that starts with neither Y nor N makes both tests false.
  PrintPrompt(g, {"Please answer Yes or No: "});
  return ToUpper(ReadCommandLine(g).front());
}

// Where an object is, and what the player carries and wears.
bool TestPlayerAndObject(Game& g, Token test, int p1, int p2) {
  switch (test) {
    case T::PlayerInRoom:
    case T::PlayerRoomAbove:
    case T::PlayerRoomBelow:
      return Compare(g.PlayerRoom, T::PlayerInRoom, test, p1);
    case T::FirstVisit:
      return g.FirstVisitDescribed;
    case T::FirstTurn:
      return g.IsFirstTurn;
    case T::CarryingSomething:
      return g.CarriedCount > 0;
    case T::CarryingNothing:
      return g.CarriedCount < 1;
    case T::WearingSomething:
      return g.WornCount > 0;
    case T::CarryingPoints:
      return CarriesTreasure(g, p1);
    case T::WearingNothing:
      return g.WornCount < 1;
    case T::LoadWeightIs:
    case T::LoadWeightAbove:
    case T::LoadWeightBelow:
      return Compare(CarriedWeight(g), T::LoadWeightIs, test, p1);
    case T::Present:
      return IsPresent(g, p1);
    case T::Worn:
      return LocationOf(g, p1) == LOC_WORN;
    case T::Carried:
      return LocationOf(g, p1) == LOC_CARRIED;
    case T::Nowhere:
      return LocationOf(g, p1) == LOC_NOWHERE;
    case T::Somewhere:
      return LocationOf(g, p1) != LOC_NOWHERE;
    case T::InPlayerRoom:
      return LocationOf(g, p1) == g.PlayerRoom;
    case T::LocatedAt:
      return RawLocation(g, p1) == p2;
    case T::SamePlace:
      // Two objects that are both nowhere count as being in the same place.
      return LocationOf(g, p1) == LocationOf(g, p2);
    case T::IsFollowing:
      return g.IsCreature(p1) && g.Creature(p1).FollowsPlayer;
    default:  // is_on ... is_movable
      return NounField(g, p1, test);
  }
}

bool TestCurrentNoun(Game& g, Token test, int p1) {
  // Read anew for each token, because a redirect may have changed the noun's number since the last
  // one.
  const int n = g.NounNum;
  switch (test) {
    case T::NounPresent:
      return IsPresent(g, n);
    case T::NounWorn:
      return LocationOf(g, n) == LOC_WORN;
    case T::NounCarried:
      return LocationOf(g, n) == LOC_CARRIED;
    case T::NounNowhere:
      return LocationOf(g, n) == LOC_NOWHERE;
    case T::NounSomewhere:
      return LocationOf(g, n) != LOC_NOWHERE;
    case T::NounInPlayerRoom:
      return LocationOf(g, n) == g.PlayerRoom;
    case T::NounLocatedAt:
      // The place is p1 here, while LocatedAt takes it from p2, as its p1 names the object.
      return RawLocation(g, n) == p1;
    case T::NounPointsAre:
    case T::NounPointsAbove:
    case T::NounPointsBelow:
      // Without the IsNoun test first, a number that is no noun would be looked up. With it, all
      // three comparisons are false for such a number, even "below".
      return g.IsNoun(n) && Compare(g.Noun(n).Points, T::NounPointsAre, test, p1);
    case T::NounWeightIs:
    case T::NounWeightAbove:
    case T::NounWeightBelow:
      return g.IsNoun(n) && Compare(g.Noun(n).Weight, T::NounWeightIs, test, p1);
    default:  // noun_is_on ... noun_is_movable
      return NounField(g, n, test);
  }
}

// The pass, the light, flags, numbers, the clock and the command's words.
bool TestState(Game& g, Token test, int p1, int p2, const TokenContext& ctx) {
  switch (test) {
    case T::BeforeVerb:
      return ctx.pass == Pass::BeforeVerb;
    case T::AfterVerb:
      return ctx.pass == Pass::AfterVerb;
    case T::RoomIsLit:
      return IsLit(g);
    case T::RoomIsDark:
      // Looks at the room's own need for light and does not ask IsLit.
      return g.IsRoom(g.PlayerRoom) && g.Room(g.PlayerRoom).LightNeeded > 0;
    case T::FlagSet:
      return IsFlag(p1) && g.Flags[p1];
    case T::FlagClear:
      return IsFlag(p1) && !g.Flags[p1];
    case T::ScoreIs:
    case T::ScoreAbove:
    case T::ScoreBelow:
      return Compare(CurrentScore(g), T::ScoreIs, test, p1);
    case T::NumberIs:
    case T::NumberAbove:
    case T::NumberBelow:
      return Compare(g.NumberAnswer, T::NumberIs, test, p1);
    case T::AnswerRight:
      return g.AnswerCorrect;
    case T::AnswerWrong:
      return !g.AnswerCorrect;
    case T::TurnsAre:
    case T::TurnsAbove:
    case T::TurnsBelow:
      return Compare(g.TurnCount, T::TurnsAre, test, p1);
    case T::CounterIs:
    case T::CounterAbove:
    case T::CounterBelow:
      // p1 picks the counter and p2 is the value to compare with: for CounterAbove with 3 and 10,
      // a counter 3 that stands at 12 gives true.
      return IsSlot(p1) && Compare(g.Counters[p1], T::CounterIs, test, p2);
    case T::VariableIs:
    case T::VariableAbove:
    case T::VariableBelow:
      return IsSlot(p1) && Compare(g.Variables[p1], T::VariableIs, test, p2);
    case T::VariableBelowVariable:
      return IsSlot(p1) && IsSlot(p2) && g.Variables[p1] < g.Variables[p2];
    case T::VariableBelowRandom:
      // Nothing is drawn when p1 is no slot. Random choices follow the game's seed, so an added or
      // dropped draw changes how later ones fall for the same seed.
      return IsSlot(p1) && g.Variables[p1] < Random(g, p2 + 1);
    case T::AddresseePresent:
      // ANYONE and EVERYONE (106, 107) are nobody in particular.
      return g.IsCreature(ctx.addressee) && IsPresent(g, ctx.addressee);
    case T::AddresseeIs:
      // Takes the addressee from the context and not from g.Addressee: the ANY pass hands in 0, so
      // its commands see a line addressed to nobody even when a creature was named.
      return ctx.addressee == p1;
    case T::NounIs:
      return g.NounNum == p1;
    case T::ObjectIs:
      return g.ObjectNum == p1;
    case T::HasContents:
      return ContentsOf(g, p1) > 0;
    case T::Chance:
      // A number is drawn whatever p1 is, even 0. The comparison is strict: on a draw of 40, a
      // chance of 40 fails and 41 passes.
      return p1 > Random(g, 100);
    case T::PlayerSaysYes:
      return AskYesNo(g) == 'Y';
    case T::PlayerSaysNo:
      return AskYesNo(g) == 'N';
    case T::MovementVerb:
      // These word tests read the words kept in the game, not those of the context. In the ANY
      // pass the context's words start as "ANY", while the game still holds the player's own.
      return IsMovementVerb(g, g.VerbWord);
    case T::NounIsCreature:
      return IsCreatureWord(g, g.NounWord);
    case T::ObjectIsCreature:
      return IsCreatureWord(g, g.ObjectWord);
    case T::ObjectPresent:
      return IsPresent(g, g.ObjectNum);
    case T::HourIs:
    case T::HourAbove:
    case T::HourBelow:
      return Compare(g.Hour, T::HourIs, test, p1);
    case T::MinuteIs:
    case T::MinuteAbove:
    case T::MinuteBelow:
      return Compare(g.Minute, T::MinuteIs, test, p1);
    case T::IsMorning:
      return !g.IsPM;
    default:
      return false;
  }
}

}  // namespace

// The code's range alone picks the function: 31 goes to the first, 39 to the second. A new token
// needs its case in the function its code falls to, or it tests false. The engine applies NOT to
// the result afterwards, so a test that is false because of a bad number becomes true under NOT.
bool TestCondition(Game& g, int code, int p1, int p2, const TokenContext& ctx) {
  const Token test = static_cast<Token>(code);
  if (code <= CodeOf(T::IsMovable)) return TestPlayerAndObject(g, test, p1, p2);
  if (code <= CodeOf(T::NounWeightBelow)) return TestCurrentNoun(g, test, p1);
  return TestState(g, test, p1, p2, ctx);
}

}  // namespace plove
