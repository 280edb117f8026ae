/*
 * Checks where a noun counts as being, whether the player can reach it, and what the carried load
 * adds up to, on small worlds built record by record. Each test starts from the two rooms of
 * SetUp, adds nouns and creatures to the shared game g, and then questions it. A noun's location
 * may be a room, another noun, a creature, or the carried or worn value, and the answers depend on
 * which of these a chain of locations passes through.
 */
#include "database/locations.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

class LocationsTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    AddRoom(3, "Cellar");
    Start(2);
  }
};

TEST_F(LocationsTest, ClosedBoxInOpenCarriedBag) {
  NounRecord& bag = AddNoun(200, "BAG", LOC_CARRIED);
  bag.Open = true;
  AddNoun(201, "BOX", 200);  // closed
  NounRecord& coin = AddNoun(202, "COIN", 201);
  coin.Weight = 3;
  // The closed box ends this walk, while OutermostLocation below goes on from 201 through 200 to
  // LOC_CARRIED.
  EXPECT_EQ(LocationOf(g, 202), 201);
  EXPECT_FALSE(IsPresent(g, 202));
  EXPECT_EQ(OutermostLocation(g, 202), LOC_CARRIED);
  EXPECT_EQ(CarriedWeight(g), 3);
  EXPECT_TRUE(IsPresent(g, 201));  // the box is seen through the open bag
}

TEST_F(LocationsTest, OpenBoxOnTheFloorAndWornThings) {
  AddNoun(200, "BOX", 2).Open = true;
  AddNoun(201, "COIN", 200);
  // Worn things are present but add nothing to the carried totals, so the 50s must not show up.
  NounRecord& hat = AddNoun(202, "HAT", LOC_WORN);
  hat.Weight = 50;
  hat.Size = 50;
  EXPECT_EQ(LocationOf(g, 201), 2);
  EXPECT_TRUE(IsPresent(g, 201));
  EXPECT_TRUE(IsPresent(g, 202));
  EXPECT_EQ(CarriedWeight(g), 0);
  EXPECT_EQ(CarriedSize(g), 0);
}

TEST_F(LocationsTest, NounHeldByACreatureIsNotReachable) {
  AddCreature(300, "TROLL", 2);
  AddNoun(200, "AXE", 300);
  EXPECT_EQ(LocationOf(g, 200), 300);
  EXPECT_FALSE(IsPresent(g, 200));
  // Unlike LocationOf, this walk goes on past the creature, from 300 to its room 2.
  EXPECT_EQ(OutermostLocation(g, 200), 2);
}

TEST_F(LocationsTest, ContainmentCyclesEnd) {
  // The reference a is used after the next AddNoun, so adding a noun must not move earlier
  // records.
  NounRecord& a = AddNoun(200, "A", 201);
  NounRecord& b = AddNoun(201, "B", 200);
  a.Open = b.Open = true;
  LocationOf(g, 200);  // must return at all
  OutermostLocation(g, 200);
  EXPECT_FALSE(IsPresent(g, 200));
  EXPECT_EQ(CarriedWeight(g), 0);
}

TEST_F(LocationsTest, CountsFollowTheLocationKinds) {
  AddNoun(200, "BOX", 2);
  AddCreature(300, "CAT", 2);
  struct Case {
    int loc;
    std::int16_t* count;
  } cases[] = {{LOC_WORN, &g.WornCount},
               {LOC_CARRIED, &g.CarriedCount},
               {3, &g.EditRoom(3).ContentsCount},
               {200, &g.EditNoun(200).ContentsCount},
               {300, &g.EditCreature(300).ContentsCount}};
  for (const Case& c : cases) {
    // Comparing with the earlier value keeps the check independent of what the fixture has already
    // counted.
    std::int16_t before = *c.count;
    AdjustCount(g, c.loc, 2);
    EXPECT_EQ(*c.count, before + 2) << c.loc;
    EXPECT_EQ(ContentsOf(g, c.loc), before + 2) << c.loc;
  }
  AdjustCount(g, 0, 1);  // nowhere has no count
  AdjustCount(g, 555, 1);
  EXPECT_EQ(ContentsOf(g, 0), 0);
}

TEST_F(LocationsTest, NamesAndAdjectives) {
  NounRecord& lamp = AddNoun(200, "LAMP2", 2);
  lamp.Adjective = "BRASS";
  AddNoun(201, "ROCK", 2);  // adjective stored as one blank
  EXPECT_EQ(ObjectName(g, 200), "lamp2");
  EXPECT_EQ(ObjectName(g, 2), "hall");
  EXPECT_EQ(AdjectiveOf(g, 200), "brass");
  EXPECT_EQ(AdjectiveOf(g, 201), "");
  EXPECT_EQ(AdjectiveOf(g, 2), "");
}

}  // namespace
}  // namespace plove
