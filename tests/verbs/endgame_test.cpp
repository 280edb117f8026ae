/*
 * Checks the score added up from rooms, nouns and creatures, and the closing lines built on it.
 * SetUp gives the things that can count different powers of two, so a wrong total shows which of
 * them was missed or added.
 */
#include "verbs/endgame.h"

#include <gtest/gtest.h>

#include <string>

#include "database/turns.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

// Rooms 2 (visited) and 3 (treasure room); nouns around them.
class ScoreTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall").Points = 1;
    AddRoom(3, "Vault").Points = 100;  // not visited
    AddRoom(4, "none").Points = 1000;
    AddNoun(200, "LAMP", LOC_CARRIED).Points = 2;
    AddNoun(201, "CROWN", 3).Points = 4;     // in the treasure room
    AddNoun(202, "CHEST", 3).Points = 0;     // closed
    // The ruby counts towards the score once its chest is open: the total is 215 while it is
    // closed and 223 after.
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
  g.EditNoun(202).Open = true;  // the ruby is now seen in the vault
  EXPECT_EQ(CurrentScore(g), 128 + 1 + 2 + 4 + 8 + 16 + 64);
  g.BonusScore = 32767;  // the score wraps like all 16-bit arithmetic
  // The sum is 32862, which wraps to -32674.
  EXPECT_EQ(CurrentScore(g), Wrap16(32767L + 1 + 2 + 4 + 8 + 16 + 64));
}

TEST_F(ScoreTest, FinalScoreLineBannersAndPossibleScore) {
  struct Case {
    bool won, over;
    int maxScore;
    std::string banner;
    int possible;
  };
  // The possible score, 227, takes in places and things not yet reached but leaves out the bonus.
  // It is used when MaxScore is 0; otherwise MaxScore is printed as it stands. A win outranks
  // GameOver when both are set.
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
    // Set again for each case because showing the score changes the clock: the last time step is
    // taken back, 30 - 3 = 27. The turn being played is not counted either, so 8 is shown as 7.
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
