#include "flow/start.h"

#include <chrono>

#include "console/colours.h"
#include "console/window.h"
#include "database/text.h"
#include "platform/text_file.h"
#include "verbs/looking.h"
#include "verbs/messages.h"

namespace plove {

namespace {

constexpr std::string_view kBanner = "PLOVE adventure interpreter, version " PLOVE_VERSION;
constexpr std::string_view kNotice =
    "Type KEYS for the cursor keys, COLOR for the colors, HELP when stuck.";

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
  if (!OpenGameFile(g, ".TTL", title, kLargestShownFile))
    return;  // refuses a missing file, one that is not ordinary, or a damaged one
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

}  // namespace

void ResetBetweenLines(Game& g) {
  g.PlayerDead = g.GameWon = g.GameOver = false;
  g.DisambiguationPending = false;
  g.Addressee = 0;
  g.OutLine.clear();
  g.LinesSincePause = 0;
  g.QuoteLineCount = 0;
}

bool StartGame(Game& g, const std::string& game, CommandsRead commands) {
  g.UndoUnavailable = true;
  g.LinesSincePause = 0;
  SeedFromClockOrOption(g);
  g.HighlightOn = false;
  if (!CheckGameFiles(g, game)) return false;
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

}  // namespace plove
