#include "flow/main_loop.h"

#include <optional>

#include "console/input.h"
#include "console/script.h"
#include "console/window.h"
#include "flow/compound_lines.h"
#include "flow/keywords.h"
#include "flow/start.h"
#include "flow/status_line.h"
#include "parser/normalise.h"
#include "verbs/endgame.h"
#include "verbs/saving.h"

namespace plove {

namespace {

bool GameIsOver(const Game& g) {
  return g.PlayerDead || g.GameWon || g.GameOver;
}

// The parts of a line in turn, until one ends the game or drops the rest.
Played PlaySubCommands(Game& g) {
  for (;;) {
    const Played played = PlaySubCommand(g);
    if (played == Played::Restart) return played;
    if (g.CompoundLine) BlankLine(g);
    if (played == Played::RestDropped) return Played::GoesOn;
    if (!g.CompoundLine || played != Played::GoesOn || GameIsOver(g)) return played;
  }
}

// Input ended at a prompt: the game ends as a QUIT confirmed at the main
// prompt would end it, with the same turn count.
void EndOfInputEndsGame(Game& g, bool turnCounted) {
  WriteLineEnd(g);  // the prompt's row was left open for the answer
  // Nobody is left to answer a "[More]": the final score must not wait
  // for one, or it would never be shown.
  g.LinesSincePause = 0;
  if (!turnCounted) CountTurnTheScoreGivesBack(g);
  g.CursorKeysEnabled = false;
}

}  // namespace

GameEnd PlayGame(Game& g, const std::string& game, const GameSteps& steps) {
  bool firstStart = true;
  Played line = Played::GoesOn;
  do {
    if (!StartGame(g, game, CommandsRead::AtFirstTurn)) return GameEnd::NoGame;
    if (steps.started) steps.started(g, firstStart);
    firstStart = false;
    for (;;) {
      line = PlayTypedLineUnlessEnded(g);
      if (line == Played::InputEnded) return GameEnd::InputEnded;
      if (MainLoopEnds(g, line)) break;
      if (steps.linePlayed) steps.linePlayed(g);
    }
  } while (line == Played::Restart);
  EndGame(g);
  return GameEnd::Ended;
}

Played PlayTypedLine(Game& g) {
  const Played line = PlayTypedLineUnlessEnded(g);
  if (line == Played::InputEnded) throw EndOfInput();
  return line;
}

Played PlayTypedLineUnlessEnded(Game& g) {
  // A plain front end has no status line; only the colours it would have
  // left behind are set.
  if (g.Io->IsPlain()) {
    UseNormalColours(g);
  } else {
    DrawStatusLine(g);
  }
  ShowPrompt(g);
  g.PreviousVerb = " ";
  g.CursorKeysEnabled = true;
  std::optional<Line> typed = ReadCommandLineUnlessEnded(g);
  if (!typed) return Played::InputEnded;
  g.InputLine = *typed;
  TrimLineEnd(g.InputLine);
  g.CursorKeysEnabled = false;
  NormaliseLine(g, g.InputLine);
  DetectAddressee(g, g.InputLine);
  g.CompoundSeen = false;
  g.CompoundLine = false;
  if (std::optional<Played> keyword = HandleKeyword(g)) return *keyword;
  return PlaySubCommands(g);
}

bool MainLoopEnds(const Game& g, Played line) {
  return line == Played::Quit || line == Played::Restart || GameIsOver(g);
}

void EndGame(Game& g) {
  try {
    ShowFinalScore(g);
  } catch (const EndOfInput&) {
    // A pause while the score is shown finds no more keys: we end anyway.
  }
  g.DescrFile.Close();
  CloseScriptAtExit(g);
  ShowCursor(g);
  g.Io->Flush();
}

int RunGame(Game& g, const GameArguments& args) {
  std::string game;
  if (!ParseCommandLine(args, game)) {
    ShowUsage(g);
    return 0;
  }
  g.ScriptOpen = false;
  GameEnd end = GameEnd::InputEnded;
  bool turnCounted = false;
  try {
    GameSteps steps;
    steps.started = [](Game& game, bool first) {
      if (first && !game.Opt.RestoreName.empty()) RestoreFromFile(game, game.Opt.RestoreName);
    };
    end = PlayGame(g, game, steps);
  } catch (const EndOfInputInCountedTurn&) {
    turnCounted = true;  // at a question of the turn
  } catch (const EndOfInput&) {
    // at a question before any turn was counted
  }
  if (end == GameEnd::InputEnded) {
    EndOfInputEndsGame(g, turnCounted);
    EndGame(g);
  }
  return 0;
}

}  // namespace plove
