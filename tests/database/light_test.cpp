// The light rule: what lights the player's room.
#include "database/light.h"

#include <gtest/gtest.h>

#include "database/locations.h"
#include "database/places.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

// Hall (2) and Cellar (3); a lamp in the cellar, a box in the hall.
class LightTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    AddRoom(3, "Cellar");
    AddNoun(200, "LAMP", 3);
    AddNoun(201, "COINS", 3);
    AddNoun(203, "BOX", 2).Openable = true;
    Start(2);
  }
  // Puts a noun somewhere else, keeping the contents counts right.
  void Place(int noun, int location) {
    AdjustCount(g, g.Noun(noun).Location, -1);
    SetLocation(g, noun, location);
    AdjustCount(g, location, +1);
  }
};

TEST_F(LightTest, WhatLightsARoom) {
  NounRecord& lamp = g.EditNoun(200);
  lamp.LightSource = true;
  struct Case {
    std::int16_t needed;
    int lampAt;
    bool lampOn;
    bool lit;
  };
  const Case cases[] = {
      {0, 3, false, true},          {-4, 3, false, true},
      {1, 3, true, false},          {1, 2, true, true},
      {1, LOC_CARRIED, true, true}, {1, LOC_WORN, true, false},
      {1, 2, false, false},         {1, 203, true, true},  // in the open box on the floor
      {200, 2, false, true},        {200, LOC_CARRIED, false, true},
      {200, LOC_WORN, true, false}, {200, 3, true, false},
      {200, 203, false, true},      {201, 2, true, false},
  };
  g.EditNoun(203).Open = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.needed << " " << c.lampAt << " " << c.lampOn);
    g.EditRoom(2).LightNeeded = c.needed;
    Place(200, c.lampAt);
    lamp.On = c.lampOn;
    EXPECT_EQ(IsLit(g), c.lit);
  }
  Place(200, 203);
  g.EditNoun(203).Open = false;  // a closed box hides the lamp
  g.EditRoom(2).LightNeeded = 200;
  EXPECT_FALSE(IsLit(g));
}

}  // namespace
}  // namespace plove
