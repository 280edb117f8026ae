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

// The old ways of asking for the usage text in place of a game.
bool IsUsageWord(const Word& w) {
  return w == "?" || w == "HELP";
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
  ResetBetweenLines(g);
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

bool RestartConfirmed(Game& g) {
  ShowCursor(g);
  PrintPrompt(g, {"Are you sure you want to start over? (y/n) "});
  g.AnswerLine = ReadCommandLine(g);
  return ToUpper(g.AnswerLine.front()) == 'Y';
}

// The whole-line keywords: what the line led to, nothing when it was none.
// None costs a turn.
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
    return std::nullopt;
  }
  return Played::GoesOn;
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
bool Parse(Game& g, Ask ask) {
  Line sub = g.SubCommand;
  const bool understood = ParseSentence(g, sub, ask);
  g.PreviousVerb = g.VerbWord;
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

bool IsQuitVerb(const Word& verb) {
  return verb == "QUIT" || verb == "Q";
}

// Input that ended inside a turn already counted: the final score must not
// count it again.
struct EndOfInputInCountedTurn : EndOfInput {};

void CountTurn(Game& g) {
  g.TurnCount = Wrap16(g.TurnCount + 1);
  AdvanceClock(g);
}

// The built-in verb, unless the pass before it stopped it or a word it
// names is not here.
VerbOutcome RunBuiltInVerb(Game& g, VerbAfterPass before) {
  if (before == VerbAfterPass::Stopped || !ObjectsArePresent(g, g.NounWord, g.ObjectWord))
    return VerbOutcome::Done;
  return DoStandardVerb(g, g.VerbWord, g.NounWord, g.PrepWord, g.ObjectWord);
}

// What a turn led to, from its verb's outcome and the parse after it.
Played TurnResult(const Game& g, VerbOutcome verb, bool understoodAfter) {
  if (IsQuitVerb(g.VerbWord) && verb != VerbOutcome::QuitTakenBack) return Played::Quit;
  if (verb == VerbOutcome::RestOfLineDropped || !understoodAfter) return Played::RestDropped;
  return Played::GoesOn;
}

// The turn once counted: the pass before the verb, the verb, the room and
// the creatures, the parse again, the pass after the verb, the ending.
Played PlayCountedTurn(Game& g) {
  g.IsFirstTurn = g.FirstTurnPending;
  g.FirstTurnPending = false;
  // Each copies the words it needs before anything it runs can change them.
  const VerbOutcome verb = RunBuiltInVerb(g, AuthorCommandPass(g, Pass::BeforeVerb));
  DescribeRoom(g);
  HostileCreaturesTurn(g);
  // The world may have changed: the words are resolved again, silently.
  const bool understood = Parse(g, Ask::Never);
  AuthorCommandPass(g, Pass::AfterVerb);
  TakeEndConditions(g);
  if (g.PlayerDead && DeathPrompt(g) == Played::Restart) return Played::Restart;
  return TurnResult(g, verb, understood);
}

// A sub-command the parser accepted: one turn.
Played PlayTurn(Game& g) {
  CountTurn(g);
  try {
    return PlayCountedTurn(g);
  } catch (const EndOfInput&) {
    throw EndOfInputInCountedTurn();
  }
}

// The final score gives back one turn, the one of the command that ended
// the game; a command that ended it without being counted is counted here.
void CountTurnTheScoreGivesBack(Game& g) {
  g.TurnCount = Wrap16(g.TurnCount + 1);
  g.Minute = Wrap16(g.Minute + g.LastTimeStep);
}

// QUIT with a word the parser refused is still the player's QUIT: it is
// asked as a plain QUIT is, or a typing slip would end the game unasked.
Played ConfirmRefusedQuit(Game& g) {
  if (!ConfirmQuit(g)) return Played::RestDropped;
  CountTurnTheScoreGivesBack(g);
  return Played::Quit;
}

Played PlaySubCommand(Game& g) {
  TakeUndoSnapshot(g);
  g.UndoUnavailable = false;
  RepeatForAgain(g);
  SplitOffSubCommand(g);
  Played played = Played::RestDropped;
  if (Parse(g, Ask::WhichOne)) {
    played = PlayTurn(g);
  } else if (IsQuitVerb(g.VerbWord)) {
    played = ConfirmRefusedQuit(g);
  }
  // A debug build checks the derived place index against the records, and
  // the undo copy against a whole one.
  assert(PlacesMatchRecords(g) && "the place index differs from the Location fields");
  assert(UndoCopyComplete(g) && "a record changed without being kept for UNDO");
  return played;
}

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

void ResetBetweenLines(Game& g) {
  g.PlayerDead = g.GameWon = g.GameOver = false;
  g.DisambiguationPending = false;
  g.Addressee = 0;
  g.OutLine.clear();
  g.LinesSincePause = 0;
  g.QuoteLineCount = 0;
}

GameEnd PlayGame(Game& g, const GameArguments& args, const GameSteps& steps) {
  bool firstStart = true;
  Played line = Played::GoesOn;
  do {
    if (!StartGame(g, args, CommandsRead::AtFirstTurn)) return GameEnd::NoGame;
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

bool AsksForUsage(const GameArguments& args) {
  return args.args.size() == 1 && IsUsageWord(ArgumentWord(args.args[0]));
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
  if (count != 1 || IsUsageWord(word)) return false;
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
  bool turnCounted = false;
  try {
    GameSteps steps;
    steps.started = [](Game& game, bool first) {
      if (first && !game.Opt.RestoreName.empty()) RestoreFromFile(game, game.Opt.RestoreName);
    };
    end = PlayGame(g, args, steps);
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
