#include "database/places.h"

#include <gtest/gtest.h>

#include <vector>

#include "database/locations.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

constexpr int kHall = 2, kYard = 3;

std::vector<int> Members(const ObjectSet& set) {
  std::vector<int> out;
  for (int n = set.NextAfter(0); n != 0; n = set.NextAfter(n)) out.push_back(n);
  return out;
}

std::vector<int> At(Game& g, int loc) {
  std::vector<int> out;
  for (int n = NextObjectAt(g, loc, 0); n != 0; n = NextObjectAt(g, loc, n)) out.push_back(n);
  return out;
}

// The player carries an open BAG (200) holding a closed BOX (201) with a
// GEM (202) in it, and a COIN (203) in the bag; a LAMP (204) lies in the
// hall, a ROCK (205) in the yard; the ELF (300) stands in the hall, the
// TROLL (301) carries the KNIFE (206).
class PlacesTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(kHall, "Hall");
    AddRoom(kYard, "Yard");
    NounRecord& bag = AddNoun(200, "BAG", LOC_CARRIED);
    bag.Open = true;
    bag.Weight = 1;
    AddNoun(201, "BOX", 200).Weight = 2;
    AddNoun(202, "GEM", 201).Weight = 4;
    AddNoun(203, "COIN", 200).Weight = 8;
    AddNoun(204, "LAMP", kHall).Weight = 16;
    AddNoun(205, "ROCK", kYard);
    AddCreature(300, "ELF", kHall);
    AddCreature(301, "TROLL", kYard);
    AddNoun(206, "KNIFE", 301);
    Start(kHall);
  }
};

TEST_F(PlacesTest, AnswersAsTheLocationFields) {
  EXPECT_EQ(At(g, kHall), (std::vector<int>{204, 300}));
  EXPECT_EQ(At(g, 200), (std::vector<int>{201, 203}));
  EXPECT_EQ(NextCreatureAt(g, kHall, 0), 300);
  EXPECT_EQ(NextNounAt(g, kYard, 205), 0);
  EXPECT_EQ(At(g, 4321), std::vector<int>{});  // a place outside the index is scanned
  // Reachable: through the open bag, not into the closed box.
  EXPECT_EQ(Members(ObjectsReachableAt(g, LOC_CARRIED)), (std::vector<int>{200, 201, 203}));
  EXPECT_EQ(Members(PresentObjects(g)), (std::vector<int>{200, 201, 203, 204, 300}));
  // Within: through every container, the closed box too.
  EXPECT_EQ(Members(ObjectsWithin(g, LOC_CARRIED)), (std::vector<int>{200, 201, 202, 203}));
  EXPECT_EQ(CarriedWeight(g), 1 + 2 + 4 + 8);
  // Every object is reachable at its LocationOf, whether the index or a
  // scan (for the troll's knife) answers.
  for (int n = 200; n <= 206; ++n) EXPECT_TRUE(ObjectsReachableAt(g, LocationOf(g, n)).Has(n)) << n;
}

TEST_F(PlacesTest, SetLocationKeepsTheIndexRight) {
  EXPECT_TRUE(PlacesMatchRecords(g));
  At(g, kHall);  // the index is made
  SetLocation(g, 204, LOC_CARRIED);
  SetLocation(g, 300, LOC_WORN);
  SetLocation(g, 205, -7);
  SetLocation(g, 201, kYard);
  EXPECT_TRUE(PlacesMatchRecords(g));
  EXPECT_EQ(At(g, kHall), std::vector<int>{});
  EXPECT_EQ(At(g, LOC_WORN), std::vector<int>{300});
  EXPECT_EQ(At(g, -7), std::vector<int>{205});
  EXPECT_EQ(CarriedWeight(g), 1 + 8 + 16);
  // A write past the mover is caught by the check, and mended by forgetting.
  g.EditNoun(203).Location = kYard;
  EXPECT_FALSE(PlacesMatchRecords(g));
  ForgetPlaces(g);
  EXPECT_EQ(At(g, kYard), (std::vector<int>{201, 203, 301}));
  EXPECT_TRUE(PlacesMatchRecords(g));
}

// Boxes that hold each other in a cycle hang from nothing: no walk of the
// index reaches them, and none loops.
TEST_F(PlacesTest, ACycleOfContainersIsNeverReached) {
  g.EditNoun(201).Open = true;
  SetLocation(g, 201, 202);
  SetLocation(g, 202, 201);
  EXPECT_EQ(Members(ObjectsWithin(g, LOC_CARRIED)), (std::vector<int>{200, 203}));
  EXPECT_EQ(CarriedWeight(g), 1 + 8);
}

}  // namespace
}  // namespace plove
