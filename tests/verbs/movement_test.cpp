/*
 * Checks leaving a room by direction or by special move, and the numbering of directions.
 * MoveInDirection looks up the exit for the verb, then moves the player, prints a message or
 * refuses; hostile creatures can block it and followers come along. Called directly, it does not
 * describe the new room, so the test that needs a description uses Run. Turn count and clock are
 * checked as well, since some refusals give the turn back.
 */
#include "verbs/movement.h"

#include <gtest/gtest.h>

#include "verbs/command_fixture.h"

namespace plove {
namespace {

using testing::CommandFixture;

// Room 2 (Hall) has north to 3 (Garden), east to a message and nothing else.
class MovementTest : public CommandFixture {
 protected:
  void SetUp() override {
    WriteTexts({"Blocked by a wall of thorns.", "You are whisked away!"});
    AddRoom(2, "Hall");
    AddRoom(3, "Garden");
    AddRoom(4, "Vault");
    Connect(2, 1, 3);
    // Slots are the direction number less one, so slot 2 is direction 3, east. A value above 1000
    // is a message number plus 1000: 1007 prints message 7.
    g.EditRoom(2).Exits[2] = 1007;  // east: message 7
    g.MessageDescr[7] = {1, 1};
    g.SpecialDescr[4] = {2, 1};
    g.Verbose = false;
    Start(2);
    g.TurnCount = 10;
    g.Minute = 20;
  }
};

TEST_F(MovementTest, ExitsThatLeadNowhere) {
  struct Case {
    std::string_view verb;
    std::string_view printed;
    bool refunded;
  };
  const Case cases[] = {
      {"UP", "You can't go up from here.\n \n", true},
      {"SOUTHWEST", "You can't go southwest from here.\n \n", true},
      {"SPECIAL", "You can't go special from here.\n \n", true},
      {"ENTER", "There's nothing to enter here.\n", false},
      {"EXIT", "Exiting doesn't seem appropriate just now.\n", false},
      {"EAST", "Blocked by a wall of thorns.\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    const int turns = g.TurnCount, minute = g.Minute;
    // The turn and the clock are advanced by hand first, so that a refund has something to take
    // back. From turn 10, UP ends at 10 again, while ENTER ends at 11.
    g.TurnCount = Wrap16(g.TurnCount + 1);
    AdvanceClock(g);
    MoveInDirection(g, c.verb);
    EXPECT_EQ(Output(), c.printed);
    EXPECT_EQ(g.PlayerRoom, 2);
    EXPECT_EQ(g.TurnCount, c.refunded ? turns : turns + 1);
    EXPECT_EQ(g.Minute, c.refunded ? minute : minute + 1);
  }
}

TEST_F(MovementTest, ExitValuesThatAreNoRoom) {
  // 5 is one past the last room, 1000 carries no message number, and 1 is not a room to walk into
  // either.
  for (int value : {0, 1, -5, 5, 1000}) {  // MaxRoom is 4
    SCOPED_TRACE(value);
    g.EditRoom(2).Exits[9] = static_cast<std::int16_t>(value);  // down
    MoveInDirection(g, "DOWN");
    EXPECT_EQ(Output(), "You can't go down from here.\n \n");
    EXPECT_EQ(g.PlayerRoom, 2);
  }
}

TEST_F(MovementTest, MovesAndDescribesTheNewRoom) {
  // Already visited and with Verbose off, so the brief description is expected, here just the
  // name.
  g.EditRoom(3).Visited = true;
  EXPECT_EQ(Run("NORTH"), "Garden\n");
  EXPECT_EQ(g.PlayerRoom, 3);
  EXPECT_TRUE(g.Room(3).Visited);
}

TEST_F(MovementTest, HighestNumberedHostileCreatureBlocks) {
  AddCreature(300, "TROLL", 2).Hostile = true;
  AddCreature(301, "OGRE", 2).Hostile = true;
  AddCreature(302, "CAT", 2);
  AddCreature(303, "WOLF", 3).Hostile = true;  // elsewhere
  MoveInDirection(g, "NORTH");
  EXPECT_EQ(Output(), "The ogre blocks your way and will not let you leave!\n");
  EXPECT_EQ(g.PlayerRoom, 2);
}

TEST_F(MovementTest, InTheDarkAHostileFollowerComesAlong) {
  // Darkness keeps the troll from blocking although it is hostile and in the room, so it follows
  // instead.
  g.EditRoom(2).LightNeeded = 1;
  CreatureRecord& troll = AddCreature(300, "TROLL", 2);
  troll.Hostile = true;
  troll.FollowsPlayer = true;
  MoveInDirection(g, "NORTH");
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(g.PlayerRoom, 3);
  EXPECT_EQ(troll.Location, 3);
}

TEST_F(MovementTest, OnlyFollowersInTheRoomLeftComeAlong) {
  AddCreature(300, "DOG", 2).FollowsPlayer = true;
  AddCreature(301, "CAT", 2);
  AddCreature(302, "BIRD", 4).FollowsPlayer = true;
  MoveInDirection(g, "NORTH");
  EXPECT_EQ(g.Creature(300).Location, 3);
  EXPECT_EQ(g.Creature(301).Location, 2);
  EXPECT_EQ(g.Creature(302).Location, 4);
}

TEST_F(MovementTest, SpecialMovePrintsItsTextAndEarnsAFullDescription) {
  AddCreature(300, "DOG", 2).FollowsPlayer = true;
  // Set first, so that finding it false afterwards proves the special move cleared it.
  g.EditRoom(4).Visited = true;
  EnterSpecialRoom(g, 4);
  EXPECT_EQ(Output(), "You are whisked away!\n");
  EXPECT_EQ(g.PlayerRoom, 4);
  EXPECT_EQ(g.Creature(300).Location, 4);
  EXPECT_FALSE(g.Room(4).Visited);
  // A room without a special text is entered silently.
  EnterSpecialRoom(g, 3);
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(g.PlayerRoom, 3);
}

TEST(DirectionsTest, NumbersAndOpposites) {
  const std::string_view verbs[] = {"NORTH",     "SOUTH",     "EAST",      "WEST",
                                    "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
                                    "UP",        "DOWN",      "ENTER",     "EXIT"};
  // Diagonals pair crosswise: 5, northeast, with 8, southwest, and 6 with 7. Numbers outside 1 to
  // 12 have no opposite and give 0, as the last checks show.
  const int opposite[] = {2, 1, 4, 3, 8, 7, 6, 5, 10, 9, 12, 11};
  for (int d = 1; d <= 12; ++d) {
    EXPECT_EQ(DirectionNumber(verbs[d - 1]), d);
    EXPECT_EQ(OppositeDirection(d), opposite[d - 1]);
  }
  EXPECT_EQ(DirectionNumber("SPECIAL"), 0);
  EXPECT_EQ(DirectionNumber("north"), 0);
  EXPECT_EQ(OppositeDirection(0), 0);
  EXPECT_EQ(OppositeDirection(13), 0);
}

}  // namespace
}  // namespace plove
