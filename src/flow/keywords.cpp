/*
 * Compares the whole typed line with fixed words and acts on a match at once. Every keyword
 * handled here except RESTART ends by describing the room again, and play goes on. A confirmed
 * RESTART is only reported, leaving the restart itself to the caller.
 */
#include "flow/keywords.h"

#include "console/colours.h"
#include "console/input.h"
#include "console/window.h"
#include "database/text.h"
#include "flow/debug.h"
#include "verbs/looking.h"
#include "verbs/saving.h"

namespace plove {

namespace {

void DescribeAfterKeyword(Game& g) {
  DescribeRoomAsLook(g);
}

bool RestartConfirmed(Game& g) {
  ShowCursor(g);
  PrintPrompt(g, {"Are you sure you want to start over? (y/n) "});
  g.AnswerLine = ReadCommandLine(g);
  return ToUpper(g.AnswerLine.front()) == 'Y';
}

}  // namespace

std::optional<Played> HandleKeyword(Game& g) {
  const Line& line = g.InputLine;
  if (line == "RESTART") return RestartConfirmed(g) ? Played::Restart : Played::GoesOn;
  if (line == "UNDO") {
    UndoLastCommand(g);
    DescribeAfterKeyword(g);
    g.UndoUnavailable = true;
  } else if (line == "KEYS") {
    ShowKeysHelp(g);
    DescribeAfterKeyword(g);
  } else if (line == "COLOR") {
    ColourMenu(g);
    UseNormalColours(g);
    ClearWindow(g);
    DescribeAfterKeyword(g);
  } else if (line == "VOQ") {
    g.Flags[kDebugFlag] = !Debugging(g);
    DescribeAfterKeyword(g);
  } else if (Debugging(g) && IsDebugCommand(line)) {
    RunDebugCommand(g, line);
    DescribeAfterKeyword(g);
  } else {
    // Debug commands end up here too while debug mode is off, so they get the same answer as any
    // other line.
    return std::nullopt;
  }
  return Played::GoesOn;
}

}  // namespace plove
