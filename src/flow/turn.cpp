#include "flow/turn.h"

#include <algorithm>

#include "console/window.h"
#include "database/locations.h"

namespace plove {

namespace {

constexpr int kStatusRow = 1;
constexpr int kLeftColumn = 2;
constexpr int kRightEndColumn = 77;
constexpr int kCentreColumn = 40;

enum class StatusLayout : std::uint8_t {
  MovesAndScore = 1,
  Centred = 2,
  Time = 3,
  TimeAndScore = 4
};

// Two digits for a number below 10 given a leading "0", as clocks show them.
Word TwoDigits(int n, bool pad) {
  Word w;
  if (pad && n < 10) w = "0";
  w += Num(n).view();
  return w;
}

// The room name as the status line shows it: a leading backslash is
// dropped, every other one shows as a blank.
PString<30> StatusRoomName(Game& g) {
  PString<30> name = g.Room(g.PlayerRoom).Name;
  if (name.front() == '\\') name.erase(0, 1);
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\') name.at(i) = ' ';
  }
  return name;
}

void DrawLeft(Game& g, int col, std::string_view text) {
  g.Io->DrawText(col, kStatusRow, text, StatusColour(g));
}

void DrawRight(Game& g, std::string_view text) {
  int col = kRightEndColumn + 1 - static_cast<int>(text.size());
  g.Io->DrawText(col, kStatusRow, text, StatusColour(g));
}

void DrawStatusParts(Game& g, std::int16_t score) {
  PString<30> name = StatusRoomName(g);
  Line right;
  switch (static_cast<StatusLayout>(g.StatusMode)) {
    case StatusLayout::MovesAndScore:
      right.assign({"Score: ", Num(score), "    Move: ", Num(g.TurnCount)});
      break;
    case StatusLayout::Centred:
      DrawLeft(g, kCentreColumn - static_cast<int>(name.size()) / 2, name);
      return;
    case StatusLayout::Time:
      NormaliseClock(g);
      right.assign({"Time: ", FormatClock(g)});
      break;
    case StatusLayout::TimeAndScore:
      NormaliseClock(g);
      right.assign({"Score: ", Num(score), "    Time: ", FormatClock(g)});
      break;
    default:
      return;
  }
  DrawLeft(g, kLeftColumn, name);
  DrawRight(g, right);
}

}  // namespace

void AdvanceClock(Game& g) {
  g.LastTimeStep =
      g.MaxMinutesPerTurn == 0 ? 1 : static_cast<std::uint8_t>(1 + Random(g, g.MaxMinutesPerTurn));
  g.Minute = Wrap16(g.Minute + g.LastTimeStep);
}

void RefundTurn(Game& g) {
  g.TurnCount = Wrap16(g.TurnCount - 1);
  g.Minute = Wrap16(g.Minute - g.LastTimeStep);
}

void NormaliseClock(Game& g) {
  while (g.Minute >= 60) {
    g.Minute = Wrap16(g.Minute - 60);
    if (g.Hour == 11 || g.Hour == 23) g.IsPM = !g.IsPM;
    g.Hour = Wrap16(g.Hour + 1);
  }
  if (g.Clock24) {
    while (g.Hour > 23) g.Hour = Wrap16(g.Hour - 24);
  } else if (g.Hour > 12) {
    g.Hour = Wrap16(g.Hour - 12);
  }
}

Line FormatClock(Game& g) {
  Word hour = TwoDigits(g.Hour, g.Clock24);
  Word minute = TwoDigits(g.Minute, true);
  Line clock;
  if (g.Clock24) {
    clock.assign({hour, minute, " Hours"});
  } else {
    clock.assign({hour, ":", minute, g.IsPM ? " PM" : " AM"});
  }
  return clock;
}

std::int16_t CurrentScore(Game& g) {
  long score = g.BonusScore;
  for (int r = FIRST_ROOM; g.IsRoom(r); ++r) {
    if (g.Room(r).Visited) score += g.Room(r).Points;
  }
  for (int n = FIRST_NOUN; g.IsNoun(n); ++n) {
    if (IsPresent(g, n) || LocationOf(g, n) == g.TreasureRoom) score += g.Noun(n).Points;
  }
  for (int c = FIRST_CREATURE; g.IsCreature(c); ++c) {
    if (IsPresent(g, c)) score += g.Creature(c).Points;
  }
  return Wrap16(score);
}

void DrawStatusLine(Game& g) {
  int row = g.Io->CursorRow();
  SelectFullScreen(g);
  std::int16_t score = CurrentScore(g);
  UseStatusColours(g);
  g.Io->ClearRect(1, kStatusRow, kScreenCols, kStatusRow, StatusColour(g));
  DrawStatusParts(g, score);
  SelectTextWindow(g);
  // The row was taken in whatever window was active; keep it on the text
  // window, which is one row shorter than the full screen.
  g.Io->GoTo(1, std::clamp(row, 1, kScreenRows - 1));
  UseNormalColours(g);
}

void ShowPrompt(Game& g) {
  BlankLine(g);
  PrintPrompt(g, {">"});
}

}  // namespace plove
