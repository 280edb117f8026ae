/*
 * Adds up the points a game can give, asks before quitting, and prints the closing report, which
 * sets the current score against that total.
 */
#include "verbs/endgame.h"

#include "console/input.h"
#include "console/window.h"
#include "database/turns.h"

namespace plove {

namespace {

bool CountsAsPossible(std::string_view name) {
  return name != "none";
}

void Banner(Game& g, std::string_view text) {
  BlankLine(g);
  PrintLine(g, {text});
  BlankLine(g);
}

}  // namespace

std::int16_t PossibleScore(Game& g) {
  // A header figure of zero or below counts as none given, and the records are added up instead.
  if (g.MaxScore > 0) return g.MaxScore;
  long sum = 0;
  for (int r = kFirstRoom; g.IsRoom(r); ++r) {
    if (CountsAsPossible(g.Room(r).Name)) sum += g.Room(r).Points;
  }
  for (int n = kFirstNoun; g.IsNoun(n); ++n) {
    if (CountsAsPossible(g.Noun(n).Name)) sum += g.Noun(n).Points;
  }
  for (int c = kFirstCreature; g.IsCreature(c); ++c) {
    if (CountsAsPossible(g.Creature(c).Name)) sum += g.Creature(c).Points;
  }
  // The total stays in a long through all three loops and is brought to 16 bits only here.
  return Wrap16(sum);
}

bool ConfirmQuit(Game& g) {
  PrintPrompt(g, {"Are you sure you want to quit now? (y/n) "});
  Line answer = ReadCommandLine(g);
  if (answer.front() != 'Y') return false;
  PrintLine(g, {"OK - quitting game."});
  return true;
}

void ShowFinalScore(Game& g) {
  // Must run before the score and TurnCount are read below, so that the report reflects it.
  RefundTurn(g);
  // A won game gets only this banner even if GameOver is set too; with neither flag, the score
  // line stands alone.
  if (g.GameWon) {
    Banner(g, "*** Congratulations. You have won the game. ***");
  } else if (g.GameOver) {
    Banner(g, "*** Game Over ***");
  }
  std::int16_t score = CurrentScore(g);
  std::int16_t possible = PossibleScore(g);
  PrintLine(g, {"Your score is ", Num(score), " point(s) out of a possible ", Num(possible),
                ", in ", Num(g.TurnCount), " turn(s)."});
}

}  // namespace plove
