#include "flow/death.h"

#include "console/input.h"
#include "console/window.h"
#include "database/text.h"
#include "verbs/looking.h"
#include "verbs/saving.h"

namespace plove {

namespace {

// The player is alive again elsewhere: the ending the fatal room gave,
// if it also ends or wins the game, is taken back with the death.
void TakeBackFatalEnding(Game& g) {
  g.GameWon = false;
  g.GameOver = false;
}

}  // namespace

Played DeathPrompt(Game& g) {
  BlankLine(g);
  PrintLine(g, {"*** You have died ***"});
  BlankLine(g);
  for (;;) {
    ShowCursor(g);
    g.AnswerLine.clear();
    PrintPrompt(g, {"Do you want to RESTART, RESTORE, UNDO or QUIT? "});
    g.AnswerLine = ReadWholeLine(g);
    TrimUpper(g.AnswerLine);
    if (g.AnswerLine == "RESTART") return Played::Restart;
    if (g.AnswerLine == "RESTORE") {
      if (RestoreGame(g)) {
        TakeBackFatalEnding(g);
        return Played::GoesOn;
      }
      g.AnswerLine = "n";
    }
    if (g.AnswerLine == "UNDO") {
      UndoLastCommand(g);
      TakeBackFatalEnding(g);
      DescribeRoomAsLook(g);
      g.UndoUnavailable = true;
      return Played::GoesOn;
    }
    if (g.AnswerLine.front() == 'Q') return Played::GoesOn;
  }
}

}  // namespace plove
