// Condition tokens: each tests one fact of the game and changes nothing.
// A number that names no flag, counter, variable, noun or creature makes
// its test false, so a wrong game file never reads outside a table.
#include "commands/conditions.h"

#include "commands/parameters.h"
#include "console/input.h"
#include "console/window.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/text.h"
#include "database/turns.h"
#include "parser/vocabulary.h"
#include "verbs/dispatcher.h"

namespace plove {

namespace {

// Codes come in threes that test a value =, >, < the parameter.
bool Compare(int value, int first, int code, int p) {
  switch (code - first) {
    case 0:
      return value == p;
    case 1:
      return value > p;
    default:
      return value < p;
  }
}

// The fields tested by 21-31 and, for NounNum, by 39-48, counted from
// code 21; false when n is no noun.
bool NounField(Game& g, int n, int which) {
  if (!g.IsNoun(n)) return false;
  const NounRecord& r = g.Noun(n);
  switch (which) {
    case 0:
      return r.On;
    case 1:
      return !r.On;
    case 3:
      return r.Open;
    case 4:
      return !r.Open;
    case 5:
      return r.Locked;
    case 6:
      return !r.Locked;
    case 7:
      return r.Edible;
    case 8:
      return r.Drinkable;
    case 9:
      return r.Poisonous;
    case 10:
      return r.Movable;
    default:
      return false;
  }
}

bool CarriesTreasure(Game& g, int points) {
  for (int n = NextNounAt(g, LOC_CARRIED, 0); n != 0; n = NextNounAt(g, LOC_CARRIED, n))
    if (g.Noun(n).Points >= points) return true;
  return false;
}

// Prints the yes-or-no question and gives the reply's first letter.
char AskYesNo(Game& g) {
  PrintPrompt(g, {"Please answer Yes or No: "});
  return ToUpper(ReadCommandLine(g).front());
}

bool TestObjectCondition(Game& g, int code, int p1, int p2) {
  switch (code) {
    case 13:
      return IsPresent(g, p1);
    case 14:
      return LocationOf(g, p1) == LOC_WORN;
    case 15:
      return LocationOf(g, p1) == LOC_CARRIED;
    case 16:
      return LocationOf(g, p1) == LOC_NOWHERE;
    case 17:
      return LocationOf(g, p1) != LOC_NOWHERE;
    case 18:
      return LocationOf(g, p1) == g.PlayerRoom;
    case 19:
      return RawLocation(g, p1) == p2;
    case 20:
      return LocationOf(g, p1) == LocationOf(g, p2);
    case 23:
      return g.IsCreature(p1) && g.Creature(p1).FollowsPlayer;
    default:  // 21, 22, 24-31
      return NounField(g, p1, code - 21);
  }
}

bool TestCurrentNounCondition(Game& g, int code, int p1) {
  const int n = g.NounNum;
  switch (code) {
    case 32:
      return IsPresent(g, n);
    case 33:
      return LocationOf(g, n) == LOC_WORN;
    case 34:
      return LocationOf(g, n) == LOC_CARRIED;
    case 35:
      return LocationOf(g, n) == LOC_NOWHERE;
    case 36:
      return LocationOf(g, n) != LOC_NOWHERE;
    case 37:
      return LocationOf(g, n) == g.PlayerRoom;
    case 38:
      return RawLocation(g, n) == p1;
    case 39:
    case 40:
      return NounField(g, n, code - 39);
    case 49:
    case 50:
    case 51:
      return g.IsNoun(n) && Compare(g.Noun(n).Points, 49, code, p1);
    case 52:
    case 53:
    case 54:
      return g.IsNoun(n) && Compare(g.Noun(n).Weight, 52, code, p1);
    default:  // 41-48
      return NounField(g, n, code - 38);
  }
}

bool TestStateCondition(Game& g, int code, int p1, int p2) {
  switch (code) {
    case 55:
      return g.AskAllowed;
    case 56:
      return !g.AskAllowed;
    case 57:
      return IsLit(g);
    case 58:
      return g.IsRoom(g.PlayerRoom) && g.Room(g.PlayerRoom).LightNeeded > 0;
    case 59:
      return IsFlag(p1) && g.Flags[p1];
    case 60:
      return IsFlag(p1) && !g.Flags[p1];
    case 61:
    case 62:
    case 63:
      return Compare(CurrentScore(g), 61, code, p1);
    case 64:
    case 65:
    case 66:
      return Compare(g.NumberAnswer, 64, code, p1);
    case 67:
      return g.AnswerCorrect;
    case 68:
      return !g.AnswerCorrect;
    case 69:
    case 70:
    case 71:
      return Compare(g.TurnCount, 69, code, p1);
    case 72:
    case 73:
    case 74:
      return IsSlot(p1) && Compare(g.Counters[p1], 72, code, p2);
    case 75:
    case 76:
    case 77:
      return IsSlot(p1) && Compare(g.Variables[p1], 75, code, p2);
    case 78:
      return IsSlot(p1) && IsSlot(p2) && g.Variables[p1] < g.Variables[p2];
    case 79:
      return IsSlot(p1) && g.Variables[p1] < Random(g, p2 + 1);
    case 80:
      // ANYONE and EVERYONE (106, 107) are nobody in particular.
      return g.IsCreature(g.Addressee) && IsPresent(g, g.Addressee);
    case 81:
      return g.Addressee == p1;
    case 82:
      return g.NounNum == p1;
    case 83:
      return g.ObjectNum == p1;
    case 84:
      return ContentsOf(g, p1) > 0;
    case 85:
      return p1 > Random(g, 100);
    case 86:
      return AskYesNo(g) == 'Y';
    case 87:
      return AskYesNo(g) == 'N';
    case 88:
      return IsMovementVerb(g, g.VerbWord);
    case 89:
      return IsCreatureWord(g, g.NounWord);
    case 90:
      return IsCreatureWord(g, g.ObjectWord);
    case 91:
      return IsPresent(g, g.ObjectNum);
    case 94:
    case 95:
    case 96:
      return Compare(g.Hour, 94, code, p1);
    case 97:
    case 98:
    case 99:
      return Compare(g.Minute, 97, code, p1);
    case 100:
      return !g.IsPM;
    default:
      return false;
  }
}

}  // namespace

bool IsConditionCode(int code) {
  return (code >= 0 && code <= 91) || (code >= 94 && code <= 100);
}

bool TestCondition(Game& g, int code, int p1, int p2, const TokenContext&) {
  if (code <= 2) return Compare(g.PlayerRoom, 0, code, p1);
  switch (code) {
    case 3:
      return g.FirstVisitDescribed;
    case 4:
      return g.IsFirstTurn;
    case 5:
      return g.CarriedCount > 0;
    case 6:
      return g.CarriedCount < 1;
    case 7:
      return g.WornCount > 0;
    case 8:
      return CarriesTreasure(g, p1);
    case 9:
      return g.WornCount < 1;
    case 10:
    case 11:
    case 12:
      return Compare(CarriedWeight(g), 10, code, p1);
    default:
      break;
  }
  if (code <= 31) return TestObjectCondition(g, code, p1, p2);
  if (code <= 54) return TestCurrentNounCondition(g, code, p1);
  return TestStateCondition(g, code, p1, p2);
}

}  // namespace plove
