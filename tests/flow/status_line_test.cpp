/*
 * Draws the status line in its different modes and compares row 1 of the screen, its colours, the
 * cursor and the clock with what should be left behind. The tests work on the fixture's game g and
 * its screen. SetUp stores the raw time 9:65, so a mode that shows the time has an hour to carry.
 * Row builds the expected row, while Output gives the printed text, which the status line must
 * stay out of.
 */
#include "flow/status_line.h"

#include <gtest/gtest.h>

#include <string>

#include "console/window.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

// Room 2 "\Cellar\" (visited, 4 points), the player there after 12 moves.
class StatusLineTest : public GameFixture {
 protected:
  StatusLineTest() : GameFixture(false) {}
  void SetUp() override {
    AddRoom(2, "\\Cellar\\").Points = 4;
    Start(2);
    g.TurnCount = 12;
    g.Hour = 9;
    g.Minute = 65;
  }
  // What row 1 should hold: text placed at 1-based columns.
  static std::string Row(std::initializer_list<std::pair<int, std::string_view>> parts) {
    std::string row(kScreenCols, ' ');
    for (auto [col, text] : parts) row.replace(col - 1, text.size(), text);
    return row;
  }
};

TEST_F(StatusLineTest, Layouts) {
  struct Case {
    int mode;
    std::string expected;
  };
  const std::string right1 = "Score: 4    Move: 12";
  const std::string right3 = "Time: 10:05 AM";
  const std::string right4 = "Score: 4    Time: 10:05 AM";
  // The right-hand text ends at column 77: right1 has 20 characters, so it starts at 78 - 20 = 58.
  // Modes 0 and 7 leave the row blank but still coloured.
  const Case cases[] = {
      {1, Row({{2, "Cellar "}, {78 - static_cast<int>(right1.size()), right1}})},
      {2, Row({{37, "Cellar "}})},
      {3, Row({{2, "Cellar "}, {78 - static_cast<int>(right3.size()), right3}})},
      {4, Row({{2, "Cellar "}, {78 - static_cast<int>(right4.size()), right4}})},
      {0, Row({})},
      {7, Row({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    g.StatusMode = static_cast<std::uint8_t>(c.mode);
    // Showing the time rewrites the clock in g as 10:05, so the raw 9:65 is put back before each
    // case.
    g.Minute = 65;
    g.Hour = 9;
    DrawStatusLine(g);
    EXPECT_EQ(screen.Row(1), c.expected);
    EXPECT_EQ(screen.ColourAt(1, 1), StatusColour(g));
    EXPECT_EQ(screen.ColourAt(80, 1), StatusColour(g));
  }
  EXPECT_EQ(Output(), "");  // the status line is not part of the text
}

TEST_F(StatusLineTest, ClockIsNormalisedOnlyWhenShown) {
  g.StatusMode = 1;
  DrawStatusLine(g);
  EXPECT_EQ(g.Minute, 65);
  g.StatusMode = 3;
  DrawStatusLine(g);
  EXPECT_EQ(g.Minute, 5);
  EXPECT_EQ(g.Hour, 10);
}

TEST_F(StatusLineTest, CursorReturnsToTheStartOfItsRowInTheTextWindow) {
  PrintLine(g, {"one"});
  PrintPrompt(g, {"two"});
  const int row = screen.CursorRow();
  DrawStatusLine(g);
  EXPECT_EQ(screen.CursorRow(), row);
  EXPECT_EQ(screen.CursorCol(), 1);
  EXPECT_EQ(screen.Screen().WindowTop(), 2);
  EXPECT_EQ(g.TextColour, NormalColour(g));
}

TEST_F(StatusLineTest, PromptIsABlankLineAndAnAngle) {
  ShowPrompt(g);
  EXPECT_EQ(Output(), " \n>");
}

}  // namespace
}  // namespace plove
