/*
 * Checks what a turn does to the clock, the status line and the score. Time moves in two stages:
 * AdvanceClock adds minutes to the raw count, and NormaliseClock later carries them into hours
 * when a time is to be shown. RefundTurn undoes one step with the help of LastTimeStep, and the
 * final score relies on the same refund of a turn and its minutes. The tests set fields of the
 * shared game g directly, then read them back or compare the text produced.
 */
#include "flow/turn.h"

#include <gtest/gtest.h>

#include <string>

#include "console/window.h"
#include "flow/endgame.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

class ClockTest : public GameFixture {};

TEST_F(ClockTest, OneMinuteOnShowsTheNormalisedClock) {
  struct Case {
    int hour, minute;
    bool pm, clock24;
    std::string_view shown;
  };
  // 11:59 AM plus one minute becomes 12:00 and flips to PM, while 12:59 PM turns into 1:00 with no
  // flip. 10:129 becomes 10:130, two hours and ten minutes past ten, so it shows 12:10 and has
  // crossed noon.
  const Case cases[] = {
      {11, 59, false, false, "12:00 PM"},  {12, 59, true, false, "1:00 PM"},
      {11, 59, true, false, "12:00 AM"},   {9, 4, false, false, "9:05 AM"},
      {23, 59, false, true, "0000 Hours"}, {9, 4, false, true, "0905 Hours"},
      {10, 129, false, false, "12:10 PM"},  // minutes grow unchecked until shown
  };
  // A limit of 0 gives a step of exactly one minute, which makes the shown times predictable.
  g.MaxMinutesPerTurn = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    g.Hour = static_cast<std::int16_t>(c.hour);
    g.Minute = static_cast<std::int16_t>(c.minute);
    g.IsPM = c.pm;
    g.Clock24 = c.clock24;
    AdvanceClock(g);
    EXPECT_EQ(g.LastTimeStep, 1);
    NormaliseClock(g);
    EXPECT_EQ(FormatClock(g).view(), c.shown);
  }
}

TEST_F(ClockTest, StepsStayWithinTheLimitAndRefundsTakeThemBack) {
  g.MaxMinutesPerTurn = 5;
  bool sawOne = false, sawFive = false;
  for (int turn = 0; turn < 200; ++turn) {
    const std::int16_t minute = g.Minute, turns = g.TurnCount;
    g.TurnCount = Wrap16(g.TurnCount + 1);
    AdvanceClock(g);
    ASSERT_GE(g.LastTimeStep, 1);
    ASSERT_LE(g.LastTimeStep, 5);
    sawOne = sawOne || g.LastTimeStep == 1;
    sawFive = sawFive || g.LastTimeStep == 5;
    // Nothing normalises the minutes in this loop, so the plain sum holds. Even turns are
    // refunded; the 100 others add at most 500 minutes to the 16-bit field.
    EXPECT_EQ(g.Minute, minute + g.LastTimeStep);
    if (turn % 2 == 0) {
      RefundTurn(g);
      EXPECT_EQ(g.Minute, minute);
      EXPECT_EQ(g.TurnCount, turns);
    }
  }
  EXPECT_TRUE(sawOne && sawFive);
}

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
    // The text replaces as many characters as it has, so the row keeps its width as long as the
    // text ends inside it.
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
  // Mode 3 shows the time, so 65 minutes become 5 and the hour goes from 9 to 10.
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
  // The text window starts at row 2, which keeps row 1 out of it.
  EXPECT_EQ(screen.Screen().WindowTop(), 2);
  EXPECT_EQ(g.TextColour, NormalColour(g));
}

TEST_F(StatusLineTest, PromptIsABlankLineAndAnAngle) {
  ShowPrompt(g);
  EXPECT_EQ(Output(), " \n>");
}

// Rooms 2 (visited) and 3 (treasure room); nouns around them.
class ScoreTest : public GameFixture {
 protected:
  void SetUp() override {
    // Most points are distinct powers of two, so a wrong total tells which item was counted or
    // missed. The big values sit on things the current score must leave out.
    AddRoom(2, "Hall").Points = 1;
    AddRoom(3, "Vault").Points = 100;  // not visited
    AddRoom(4, "none").Points = 1000;
    AddNoun(200, "LAMP", LOC_CARRIED).Points = 2;
    AddNoun(201, "CROWN", 3).Points = 4;     // in the treasure room
    AddNoun(202, "CHEST", 3).Points = 0;     // closed
    AddNoun(203, "RUBY", 202).Points = 8;    // inside the closed chest
    AddNoun(204, "COIN", 2).Points = 16;     // here
    AddNoun(205, "ROCK", 4).Points = 32;     // elsewhere
    AddCreature(300, "CAT", 2).Points = 64;  // here
    AddCreature(301, "none", 0).Points = 500;
    g.TreasureRoom = 3;
    g.BonusScore = 128;
    Start(2);
  }
};

TEST_F(ScoreTest, CountsWhatIsHereVisitedOrInTheTreasureRoom) {
  EXPECT_EQ(CurrentScore(g), 128 + 1 + 2 + 4 + 16 + 64);
  g.Noun(202).Open = true;  // the ruby is now seen in the vault
  EXPECT_EQ(CurrentScore(g), 128 + 1 + 2 + 4 + 8 + 16 + 64);
  g.BonusScore = 32767;  // the score wraps like all 16-bit arithmetic
  // The items add up to 95, so 32767 + 95 = 32862 wraps to -32674.
  EXPECT_EQ(CurrentScore(g), Wrap16(32767L + 1 + 2 + 4 + 8 + 16 + 64));
}

TEST_F(ScoreTest, FinalScoreLineBannersAndPossibleScore) {
  struct Case {
    bool won, over;
    int maxScore;
    std::string banner;
    int possible;
  };
  // The sum is 227: it takes in the unvisited vault, the rock elsewhere and the ruby in the closed
  // chest, but not the bonus of 128. It is used when MaxScore is 0; otherwise MaxScore itself is
  // shown.
  const int sum = 1 + 100 + 2 + 4 + 8 + 16 + 32 + 64;  // nothing named "none"
  const Case cases[] = {
      {false, false, 0, "", sum},
      {false, false, 250, "", 250},
      {true, false, 250, " \n*** Congratulations. You have won the game. ***\n \n", 250},
      {true, true, 250, " \n*** Congratulations. You have won the game. ***\n \n", 250},
      {false, true, 250, " \n*** Game Over ***\n \n", 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner + std::to_string(c.maxScore));
    g.GameWon = c.won;
    g.GameOver = c.over;
    g.MaxScore = static_cast<std::int16_t>(c.maxScore);
    // Showing the final score takes back the last turn, 8 to 7, and its 3 minutes, 30 to 27, so
    // these fields are set afresh for each case.
    g.TurnCount = 8;
    g.Minute = 30;
    g.LastTimeStep = 3;
    ShowFinalScore(g);
    EXPECT_EQ(Output(), c.banner + "Your score is 215 point(s) out of a possible " +
                            std::to_string(c.possible) + ", in 7 turn(s).\n");
    EXPECT_EQ(g.Minute, 27);
  }
}

}  // namespace
}  // namespace plove
