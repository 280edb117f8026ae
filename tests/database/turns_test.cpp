/*
 * Sets the clock fields of the fixture's game by hand, steps them with AdvanceClock and checks the
 * time shown after NormaliseClock, then checks the bounds of a step and that RefundTurn undoes it.
 */
#include "database/turns.h"

#include <gtest/gtest.h>

#include <string>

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
  const Case cases[] = {
      {11, 59, false, false, "12:00 PM"},  {12, 59, true, false, "1:00 PM"},
      {11, 59, true, false, "12:00 AM"},   {9, 4, false, false, "9:05 AM"},
      {23, 59, false, true, "0000 Hours"}, {9, 4, false, true, "0905 Hours"},
      {10, 129, false, false, "12:10 PM"},  // minutes grow unchecked until shown
  };
  // A limit of 0 still gives a step of one minute. The last case goes from 129 to 130 minutes past
  // 10, two hours and ten minutes, hence 12:10 PM.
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
  // Even turns are refunded and odd ones kept. Minute is not normalised in between, so plain
  // addition holds past 60.
  for (int turn = 0; turn < 200; ++turn) {
    const std::int16_t minute = g.Minute, turns = g.TurnCount;
    g.TurnCount = Wrap16(g.TurnCount + 1);
    AdvanceClock(g);
    ASSERT_GE(g.LastTimeStep, 1);
    ASSERT_LE(g.LastTimeStep, 5);
    sawOne = sawOne || g.LastTimeStep == 1;
    sawFive = sawFive || g.LastTimeStep == 5;
    EXPECT_EQ(g.Minute, minute + g.LastTimeStep);
    if (turn % 2 == 0) {
      RefundTurn(g);
      EXPECT_EQ(g.Minute, minute);
      EXPECT_EQ(g.TurnCount, turns);
    }
  }
  // The bounds alone would also pass a clock stuck at 3 minutes, so both ends have to turn up.
  EXPECT_TRUE(sawOne && sawFive);
}

}  // namespace
}  // namespace plove
