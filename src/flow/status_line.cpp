#include "flow/status_line.h"

#include <algorithm>

#include "console/window.h"
#include "database/turns.h"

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

// The room name as the status line shows it: a leading backslash is
// dropped, every other one shows as a blank.
PString<30> StatusRoomName(Game& g) {
  PString<30> name = g.Room(g.PlayerRoom).Name.view();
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
