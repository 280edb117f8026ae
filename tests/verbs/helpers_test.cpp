/*
 * Checks the agreement words, the refusal of "all" and SweepPresent, which applies one verb to the
 * nouns within reach. The player starts in the Pantry (2), while room 3 holds things a sweep must
 * leave alone. Tests place nouns, call the helper directly and compare the printed text, then look
 * at locations and flags to see what the sweep changed.
 */
#include "verbs/helpers.h"

#include <gtest/gtest.h>

#include <tuple>

#include "verbs/command_fixture.h"
#include "verbs/doors.h"

namespace plove {
namespace {

using testing::CommandFixture;

class HelpersTest : public CommandFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Pantry");
    AddRoom(3, "Yard");
    Start(2);
  }
};

TEST_F(HelpersTest, AgreementWords) {
  AddNoun(200, "APPLE", 2);
  AddNoun(201, "PEARS", 2).Plural = true;
  AddCreature(300, "WOLVES", 2);
  struct Case {
    int object;
    std::string_view isAre, itThem;
  };
  // 300 is a creature, so its plural-looking name does not matter and it keeps "is" and "it".
  // Numbers that name no noun, such as 0 and the room number 2, get the singular too.
  const Case cases[] = {
      {200, "is", "it"}, {201, "are", "them"}, {300, "is", "it"},
      {0, "is", "it"},   {2, "is", "it"},      {250, "is", "it"},  // above MaxNoun
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAreFor(g, c.object), c.isAre) << c.object;
    EXPECT_EQ(ItThemFor(g, c.object), c.itThem) << c.object;
  }
}

TEST_F(HelpersTest, RefuseAll) {
  RefuseAll(g);
  EXPECT_EQ(Output(), "You can't use \"all\" in that manner.\n");
}

TEST_F(HelpersTest, SweepWithNothingToDo) {
  NounRecord& far = AddNoun(200, "CHEST", 3);  // has every flag, but is elsewhere
  far.Openable = far.Lockable = far.Edible = far.Drinkable = true;
  struct Case {
    std::string_view verb, printed;
  };
  const Case cases[] = {
      {"OPEN", "There's nothing here to open.\n"}, {"CLOSE", "There's nothing here to close.\n"},
      {"LOCK", "There's nothing here to lock.\n"}, {"UNLOCK", "There's nothing here to unlock.\n"},
      {"EAT", "There's nothing here to eat.\n"},   {"DRINK", "There's nothing here to drink.\n"},
  };
  for (const Case& c : cases) {
    SweepPresent(g, c.verb, "WITH", "KEY");
    EXPECT_EQ(Output(), c.printed) << c.verb;
  }
}

TEST_F(HelpersTest, SweepReachesIntoOpenContainersOnly) {
  NounRecord& jar = AddNoun(200, "JAR", 2);
  jar.Openable = true;
  jar.Open = true;
  NounRecord& tin = AddNoun(201, "TIN", 2);
  tin.Openable = true;
  for (auto [number, name, at] :
       {std::tuple{202, "BREAD", 200}, {203, "CAKE", 201}, {204, "PIE", 3}}) {
    NounRecord& food = AddNoun(number, name, at);
    food.Edible = food.Movable = true;
  }
  // A single EAT BREAD records the expected text, so the test does not fix the wording. Eating
  // moves the bread away, so it is put back in the jar (200) before the sweep.
  const std::string eatBread = [&] {
    const std::string out = Run("EAT", "BREAD");
    Place(202, 200);
    return out;
  }();
  g.NounWord = "ALL";
  g.NounNum = 0;
  SweepPresent(g, "EAT", "", "");
  // Equal output shows that the bread was the one thing eaten: the cake sits in a closed tin and
  // the pie in another room.
  EXPECT_EQ(Output(), eatBread);
  EXPECT_NE(g.Noun(202).Location, 200);
  EXPECT_EQ(g.Noun(203).Location, 201);
  EXPECT_EQ(g.Noun(204).Location, 3);
  EXPECT_EQ(g.NounWord, "ALL");  // the sweep leaves the parsed words alone
}

TEST_F(HelpersTest, SweepPassesThePrepositionAndObjectOn) {
  NounRecord& box = AddNoun(200, "BOX", 2);
  NounRecord& safe = AddNoun(201, "SAFE", 2);
  box.Lockable = safe.Lockable = true;
  // Both locks take the same carried key, so one preposition and object must serve both nouns in
  // the sweep.
  box.KeyNoun = safe.KeyNoun = 202;
  AddNoun(202, "KEY", LOC_CARRIED);
  SweepPresent(g, "LOCK", "WITH", "KEY");
  EXPECT_EQ(Output(),
            "You have now locked the  box securely with the key.\n"
            "You have now locked the  safe securely with the key.\n");
  EXPECT_TRUE(box.Locked);
  EXPECT_TRUE(safe.Locked);
}

// A noun a game calls ALL cannot be named apart from the sweep itself:
// handing its name to the handler would start the sweep over and over.
TEST_F(HelpersTest, SweepPassesOverANounCalledAll) {
  NounRecord& odd = AddNoun(200, "ALL", 2);
  // Edible as well, so the second sweep has this noun as its one candidate and must still find
  // nothing to eat.
  odd.Openable = odd.Edible = true;
  NounRecord& box = AddNoun(201, "BOX", 2);
  box.Openable = true;
  SweepPresent(g, "OPEN", "", "");
  EXPECT_EQ(Output(), "The  box is now open.\n");
  EXPECT_FALSE(odd.Open);
  SweepPresent(g, "EAT", "", "");
  EXPECT_EQ(Output(), "There's nothing here to eat.\n");
}

}  // namespace
}  // namespace plove
