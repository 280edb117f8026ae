#include "flow/main_loop.h"

#include <cassert>
#include <chrono>
#include <optional>

#include "commands/engine.h"
#include "console/colours.h"
#include "console/input.h"
#include "console/script.h"
#include "console/window.h"
#include "database/loader.h"
#include "database/places.h"
#include "database/text.h"
#include "database/turns.h"
#include "database/undo.h"
#include "flow/debug.h"
#include "flow/turn.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "platform/files.h"
#include "verbs/combat.h"
#include "verbs/dispatcher.h"
#include "verbs/endgame.h"
#include "verbs/looking.h"
#include "verbs/messages.h"
#include "verbs/saving.h"

namespace plove {

namespace {

constexpr std::size_t kArgumentLength = 22;
constexpr std::string_view kBanner = "PLOVE adventure interpreter, version " PLOVE_VERSION;
constexpr std::string_view kNotice =
    "Type KEYS for the cursor keys, COLOR for the colors, HELP when stuck.";

// ---- Command line ----

Word ArgumentWord(const std::string& arg) {
  Word w(std::string_view(arg).substr(0, kArgumentLength));
  TrimUpper(w);
  return w;
}

bool IsBiosSwitch(const std::string& arg) {
  Word w = ArgumentWord(arg);
  return w == "/B" || w == "B";
}

// ---- Start-up ----

void SeedFromClockOrOption(Game& g) {
  if (g.Opt.HasSeed) {
    SeedRandom(g, g.Opt.Seed);
  } else {
    SeedRandom(
        g, static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  }
}

void ClearScreen(Game& g) {
  SelectFullScreen(g);
  ClearWindow(g);
}

// The title file up to its "END OF FILE" line; its last line is never
// shown, as the file is expected to end with that line.
void ShowTitleFile(Game& g) {
  TextFile title;
  if (!OpenGameFile(g, ".TTL", title))
    return;  // refuses a missing file or one that is not ordinary
  std::string line;
  while (title.ReadLine(line)) {
    if (line == "END OF FILE" || title.AtEnd()) break;
    PrintLine(g, {line});
  }
}

void ShowTitle(Game& g) {
  ShowTitleFile(g);
  BlankLine(g);
  PrintLine(g, {kBanner});
  PrintLine(g, {kNotice});
  BlankLine(g);
}

// A new game starts with nothing remembered from the last one: what the
// main loop, the pronouns and the answered questions kept is set afresh.
void ResetLoopState(Game& g) {
  g.PlayerDead = g.GameWon = g.GameOver = false;
  g.QuitWithdrawn = g.TurnCounted = g.RestartRequested = false;
  g.CursorKeysEnabled = false;
  g.VerbWord.clear();
  g.LastNounWord.clear();
  g.LastNounAdjective.clear();
  g.MatchAdjective.clear();
  g.NumberAnswer = 0;
  g.AnswerCorrect = false;
}

// ---- One typed line ----

bool IsLineEndNoise(char c) {
  return c == ' ' || c == '.' || c == ';' || c == ',';
}

void TrimLineEnd(Line& line) {
  while (!line.empty() && IsLineEndNoise(line.back())) line.pop_back();
}

void DescribeAfterKeyword(Game& g) {
  DescribeRoomAsLook(g);
}

void AskRestart(Game& g) {
  ShowCursor(g);
  PrintPrompt(g, {"Are you sure you want to start over? (y/n) "});
  g.AnswerLine = ReadCommandLine(g);
  if (ToUpper(g.AnswerLine.front()) == 'Y') g.RestartRequested = true;
}

// The whole-line keywords; true when the line was one. None costs a turn.
bool HandleKeyword(Game& g) {
  const Line& line = g.InputLine;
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
  } else if (line == "RESTART") {
    AskRestart(g);
  } else if (line == "VOQ") {
    g.Flags[kDebugFlag] = !Debugging(g);
    DescribeAfterKeyword(g);
  } else if (Debugging(g) && IsDebugCommand(line)) {
    RunDebugCommand(g, line);
    DescribeAfterKeyword(g);
  } else {
    return false;
  }
  return true;
}

// ---- Sub-commands ----

bool IsAgain(const Line& line) {
  return line == "AGAIN" || line == "G";
}

// AGAIN repeats the last command. As a later part of a compound line the
// remembered command is this very line, which would play for ever, so
// there it repeats the sub-command just before it.
void RepeatForAgain(Game& g) {
  if (!IsAgain(g.InputLine)) {
    g.LastCommand = g.InputLine;
  } else if (g.CompoundSeen) {
    g.InputLine = g.SubCommand;
    g.LastCommand = g.SubCommand;
  } else {
    g.InputLine = g.LastCommand;
  }
}

// Splits off the part before the first " THEN " or " AND ". The rest
// starts five characters on for both words, so after " THEN " it keeps
// one leading blank.
void SplitOffSubCommand(Game& g) {
  std::size_t then = g.InputLine.find(" THEN ");
  std::size_t andAt = g.InputLine.find(" AND ");
  std::size_t p = std::min(then, andAt);
  if (p == std::string_view::npos) {
    g.SubCommand = g.InputLine;
    g.CompoundLine = false;
    return;
  }
  g.CompoundLine = true;
  g.CompoundSeen = true;
  g.SubCommand = g.InputLine.view().substr(0, p);
  g.InputLine = Line(g.InputLine.view().substr(p + 5));
}

// A sub-command not understood drops the rest of the line.
bool Parse(Game& g) {
  Line sub = g.SubCommand;
  const bool understood = ParseSentence(g, sub);
  g.PreviousVerb = g.VerbWord;
  if (!understood) g.CommandFailed = true;
  return understood;
}

void TakeEndConditions(Game& g) {
  const RoomRecord& room = g.Room(g.PlayerRoom);
  g.GameWon = room.WinsGame;
  g.GameOver = room.EndsGame;
  if (!g.PlayerDead) g.PlayerDead = room.KillsPlayer;
}

// The player is alive again elsewhere: the ending the fatal room gave,
// if it also ends or wins the game, is taken back with the death.
void TakeBackFatalEnding(Game& g) {
  g.GameWon = false;
  g.GameOver = false;
}

// The death prompt; it ends after UNDO, a restore that worked, RESTART or
// an answer beginning with Q (then the player stays dead).
void DeathPrompt(Game& g) {
  BlankLine(g);
  PrintLine(g, {"*** You have died ***"});
  BlankLine(g);
  for (;;) {
    ShowCursor(g);
    g.AnswerLine.clear();
    PrintPrompt(g, {"Do you want to RESTART, RESTORE, UNDO or QUIT? "});
    g.AnswerLine = ReadWholeLine(g);
    TrimUpper(g.AnswerLine);
    if (g.AnswerLine == "RESTART") {
      g.RestartRequested = true;
      return;
    }
    if (g.AnswerLine == "RESTORE") {
      if (RestoreGame(g)) return TakeBackFatalEnding(g);
      g.AnswerLine = "n";
    }
    if (g.AnswerLine == "UNDO") {
      UndoLastCommand(g);
      TakeBackFatalEnding(g);
      DescribeRoomAsLook(g);
      g.UndoUnavailable = true;
      return;
    }
    if (g.AnswerLine.front() == 'Q') return;
  }
}

// A sub-command the parser accepted: one turn.
void PlayTurn(Game& g) {
  g.TurnCount = Wrap16(g.TurnCount + 1);
  g.TurnCounted = true;
  AdvanceClock(g);
  g.IsFirstTurn = g.FirstTurnPending;
  g.FirstTurnPending = false;
  if (g.HasAuthorCommands) AuthorCommandPass(g);
  // Each copies the words it needs before anything it runs can change them.
  if (g.StandardVerbPending) CheckObjectsPresent(g, g.NounWord, g.ObjectWord);
  if (g.StandardVerbPending) DoStandardVerb(g, g.VerbWord, g.NounWord, g.PrepWord, g.ObjectWord);
  DescribeRoom(g);
  HostileCreaturesTurn(g);
  // The world may have changed: the words are resolved again, silently.
  g.AskAllowed = false;
  Parse(g);
  if (g.HasAuthorCommands) {
    g.StandardVerbPending = true;
    AuthorCommandPass(g);
  }
  TakeEndConditions(g);
  if (g.PlayerDead) DeathPrompt(g);
}

bool IsQuitVerb(const Word& verb) {
  return verb == "QUIT" || verb == "Q";
}

// The final score gives back one turn, the one of the command that ended
// the game; a command that ended it without being counted is counted here.
void CountTurnTheScoreGivesBack(Game& g) {
  if (g.TurnCounted) return;
  g.TurnCount = Wrap16(g.TurnCount + 1);
  g.Minute = Wrap16(g.Minute + g.LastTimeStep);
  g.TurnCounted = true;
}

// QUIT with a word the parser refused is still the player's QUIT: it is
// asked as a plain QUIT is, or a typing slip would end the game unasked.
void ConfirmRefusedQuit(Game& g) {
  g.QuitWithdrawn = !ConfirmQuit(g);
  if (!g.QuitWithdrawn) CountTurnTheScoreGivesBack(g);
}

void PlaySubCommand(Game& g) {
  TakeUndoSnapshot(g);
  g.UndoUnavailable = false;
  g.QuitWithdrawn = false;
  g.TurnCounted = false;
  RepeatForAgain(g);
  SplitOffSubCommand(g);
  g.StandardVerbPending = true;
  g.AskAllowed = true;
  g.CommandFailed = false;
  if (Parse(g)) {
    PlayTurn(g);
  } else if (IsQuitVerb(g.VerbWord)) {
    ConfirmRefusedQuit(g);
  }
  // A debug build checks the derived place index against the records, and
  // the undo copy against a whole one.
  assert(PlacesMatchRecords(g) && "the place index differs from the Location fields");
  assert(UndoCopyComplete(g) && "a record changed without being kept for UNDO");
}

void PlaySubCommands(Game& g) {
  do {
    PlaySubCommand(g);
    if (g.RestartRequested) return;
    if (g.CompoundLine) BlankLine(g);
  } while (g.CompoundLine && !g.CommandFailed && !MainLoopEnds(g));
}

bool QuitChosen(const Game& g) {
  return IsQuitVerb(g.VerbWord) && !g.QuitWithdrawn;
}

// Input ended at a prompt: the game ends as a QUIT confirmed at the main
// prompt would end it, with the same turn count.
void EndOfInputEndsGame(Game& g) {
  WriteLineEnd(g);  // the prompt's row was left open for the answer
  // Nobody is left to answer a "[More]": the final score must not wait
  // for one, or it would never be shown.
  g.LinesSincePause = 0;
  CountTurnTheScoreGivesBack(g);
  g.CursorKeysEnabled = false;
}

}  // namespace

GameEnd PlayGame(Game& g, const GameArguments& args, const GameSteps& steps) {
  bool firstStart = true;
  do {
    g.RestartRequested = false;
    if (!StartGame(g, args, CommandsRead::AtFirstTurn)) return GameEnd::NoGame;
    if (steps.started) steps.started(g, firstStart);
    firstStart = false;
    for (;;) {
      if (!PlayTypedLineUnlessEnded(g)) return GameEnd::InputEnded;
      if (MainLoopEnds(g)) break;
      if (steps.linePlayed) steps.linePlayed(g);
    }
  } while (g.RestartRequested);
  EndGame(g);
  return GameEnd::Ended;
}

bool ParseCommandLine(const GameArguments& args, std::string& game) {
  const std::vector<std::string>& a = args.args;
  std::size_t count = a.size();
  std::string first = count > 0 ? a[0] : std::string();
  std::string second = count > 1 ? a[1] : std::string();
  if (count > 0 && IsBiosSwitch(first)) {
    first = second;
    --count;
  }
  if (count > 0 && a.size() > 1 && IsBiosSwitch(a[1])) --count;
  Word word = ArgumentWord(first);
  if (count != 1 || word == "?" || word == "HELP") return false;
  // The argument may name a directory too, so it is kept whole; the
  // loader takes the game name from it.
  std::size_t b = first.find_first_not_of(' ');
  std::size_t e = first.find_last_not_of(' ');
  game = b == std::string::npos ? std::string() : first.substr(b, e - b + 1);
  return true;
}

bool StartGame(Game& g, const GameArguments& args, CommandsRead commands) {
  g.UndoUnavailable = true;
  g.LinesSincePause = 0;
  SeedFromClockOrOption(g);
  g.HighlightOn = false;
  std::string game;
  if (!ParseCommandLine(args, game) || !CheckGameFiles(g, game)) return false;
  g.FirstTurnPending = true;
  g.LastDescribedRoom = kNoRoomDescribed;
  g.LastCommand = " ";
  ResetLoopState(g);
  BuildVerbTable(g);
  g.BonusScore = 0;
  StartColours(g);
  UseNormalColours(g);
  ClearScreen(g);
  PaintStatusRow(g);
  LoadGame(g, commands);
  PrintIntroduction(g);
  ShowTitle(g);
  DescribeRoom(g);
  return true;
}

void PlayTypedLine(Game& g) {
  if (!PlayTypedLineUnlessEnded(g)) throw EndOfInput();
}

bool PlayTypedLineUnlessEnded(Game& g) {
  g.TurnCounted = false;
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
  if (!typed) return false;
  g.InputLine = *typed;
  TrimLineEnd(g.InputLine);
  g.CursorKeysEnabled = false;
  NormaliseLine(g, g.InputLine);
  DetectAddressee(g, g.InputLine);
  g.CompoundSeen = false;
  g.CompoundLine = false;
  if (!HandleKeyword(g)) PlaySubCommands(g);
  return true;
}

bool MainLoopEnds(const Game& g) {
  return g.RestartRequested || QuitChosen(g) || g.PlayerDead || g.GameWon || g.GameOver;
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
    for (std::string_view line : kUsageLines) {
      if (line.empty()) {
        WriteLineEnd(g);  // an empty line, not one holding a blank
      } else {
        PrintLine(g, {line});
      }
    }
    g.Io->Flush();
    return 0;
  }
  g.ScriptOpen = false;
  GameEnd end = GameEnd::InputEnded;
  try {
    GameSteps steps;
    steps.started = [](Game& game, bool first) {
      if (first && !game.Opt.RestoreName.empty()) RestoreFromFile(game, game.Opt.RestoreName);
    };
    end = PlayGame(g, args, steps);
  } catch (const EndOfInput&) {
    end = GameEnd::InputEnded;  // at a question
  }
  if (end == GameEnd::InputEnded) {
    EndOfInputEndsGame(g);
    EndGame(g);
  }
  return 0;
}

}  // namespace plove
