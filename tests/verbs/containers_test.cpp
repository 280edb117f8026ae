// PUT into and beside things, and THROW.
#include "verbs/containers.h"

#include <gtest/gtest.h>

#include "database/locations.h"
#include "verbs/handler_fixture.h"

namespace plove::testing {
namespace {

// Calls PutObject and ThrowObject directly on small worlds and checks the reply, then where the
// noun ended up, its Position text and the carried, worn and contents counts. A move has to take
// one from the count of the place left and add one to that of the place entered, which is why
// counts are compared beside locations. The preposition picks between two kinds of PUT: into a
// container, or beside another noun, which may itself lie in a container.
constexpr int kHall = 2, kYard = 3;

class ContainersTest : public HandlerFixture {
 protected:
  ContainersTest() {
    AddRoom(kHall, "Hall");
    AddRoom(kYard, "Yard");
  }
  // Makes a noun that can be moved, with a size for the fit tests. One made by AddNoun alone stays
  // fixed, as the refusal for the statue shows.
  NounRecord& Thing(int number, std::string_view name, int location, int size = 1) {
    NounRecord& n = AddNoun(number, name, location);
    n.Movable = true;
    n.Size = static_cast<std::int16_t>(size);
    return n;
  }
  // The typed word is passed separately from the verb because some replies quote it. The result
  // goes into outcome, since Say hands back only the printed text.
  std::string Put(std::string_view noun, std::string_view prep, std::string_view object,
                  std::string_view typed = "put") {
    Parse("PUT", typed, noun, prep, object);
    return Say([&] { outcome = PutObject(g, noun, prep, object); });
  }
  std::string Throw(std::string_view noun, std::string_view prep = "",
                    std::string_view object = "") {
    Parse("THROW", "throw", noun, prep, object);
    return Say([&] { ThrowObject(g, noun, prep, object); });
  }
};

TEST_F(ContainersTest, PutRefusals) {
  Thing(200, "COIN", LOC_CARRIED, 5);
  Thing(201, "GEM", kYard);
  AddNoun(202, "STATUE", kHall);
  NounRecord& box = Thing(203, "BOX", kHall, 10);
  // Openable but not open, so it gets a different refusal from the pillar, which cannot be opened
  // at all.
  box.Openable = true;
  AddNoun(204, "PILLAR", kHall);
  Thing(205, "TABLE", LOC_CARRIED, 5);
  Thing(206, "SCARF", LOC_WORN, 5);
  AddCreature(300, "TROLL", kHall);
  AddCreature(301, "ELF", kYard);
  Start(kHall);
  // The order of the checks shows in the replies: the statue and the box put into itself are
  // refused for those reasons although the box is also closed. With "place" typed, the reply about
  // the box repeats that word, while the one about the pillar still says "put".
  struct Case {
    std::string_view noun, prep, object, typed, reply;
  } cases[] = {
      {"ALL", "IN", "BOX", "put", "You can't use \"all\" in that manner.\n"},
      {"COIN", "IN", "ALL", "put", "You can't use \"all\" in that manner.\n"},
      {"GEM", "IN", "BOX", "put", "Sorry, but there is no gem here.\n"},
      {"STATUE", "IN", "BOX", "put", "Sorry, but it is impossible to move the statue.\n"},
      {"BOX", "IN", "BOX", "place", "Sorry, but it is impossible to place the box in itself.\n"},
      {"COIN", "INTO", "ELF", "put", "Sorry, but there is no elf here.\n"},
      {"COIN", "INSIDE", "TROLL", "put", "Sorry, but the troll won't let you.\n"},
      {"TROLL", "IN", "BOX", "put", "Sorry, but the troll won't let you.\n"},
      {"COIN", "IN", "BOX", "put", "The box isn't open.\n"},
      {"COIN", "IN", "PILLAR", "place", "It is impossible to put the coin in the pillar.\n"},
      {"COIN", "ON", "COIN", "put", "Sorry, but it is impossible to put the coin on itself.\n"},
      {"COIN", "NEAR", "TABLE", "put", "You are carrying the table.\n"},
      {"COIN", "BY", "SCARF", "put", "You are wearing the scarf.\n"},
      {"COIN", "BEHIND", "GEM", "put", "There is no gem here.\n"},
      {"COIN", "WITH", "TROLL", "put", "Sorry, but the troll won't let you.\n"},
      {"TROLL", "UNDER", "PILLAR", "put", "Sorry, but the troll won't let you.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Put(c.noun, c.prep, c.object, c.typed), c.reply)
        << c.noun << " " << c.prep << " " << c.object;
    // A refusal still counts as a finished command, unlike the unknown preposition tested further
    // down.
    EXPECT_EQ(outcome, VerbOutcome::Done);
  }
  // The cases share one world, so the coin must come through all of them unmoved.
  EXPECT_EQ(g.Noun(200).Location, LOC_CARRIED);
  EXPECT_EQ(g.Noun(200).Position, "none");
}

TEST_F(ContainersTest, PutInCompareOnlyTheNounsOwnSize) {
  Thing(200, "COIN", kHall, 5).Adjective = "GOLD";
  Thing(201, "COIN", LOC_CARRIED, 5).Adjective = "SILVER";
  Thing(202, "PLATE", kHall, 6);
  // Each coin of size 5 fits the box of size 6, although together they make 10. The plate of size
  // 6 does not, so a noun must be smaller than the box, not equal to it.
  Thing(203, "BOX", kHall, 6).Open = true;
  Start(kHall);
  Parse("PUT", "put", "COIN", "IN", "BOX");
  // Both coins answer to the same word, so the number is set after Parse to choose one. The Put
  // helper would parse again and lose that choice.
  g.NounNum = 200;
  EXPECT_EQ(Say([&] { PutObject(g, "COIN", "IN", "BOX"); }), "You have put the coin in the box.\n");
  Parse("PUT", "put", "COIN", "IN", "BOX");
  g.NounNum = 201;
  EXPECT_EQ(Say([&] { PutObject(g, "COIN", "IN", "BOX"); }), "You have put the coin in the box.\n");
  EXPECT_EQ(g.Noun(203).ContentsCount, 2);
  EXPECT_EQ(g.CarriedCount, 0);
  // The plate and the box remain; the coin from the floor is now counted in the box.
  EXPECT_EQ(g.Room(kHall).ContentsCount, 2);
  EXPECT_EQ(Put("PLATE", "INTO", "BOX"), "The plate won't fit into the box.\n");
  EXPECT_EQ(g.Noun(202).Location, kHall);
}

// Unlike GET, PUT weighs nothing: a heavy noun from the floor goes into a
// carried bag beyond the load limit, and a worn noun goes in like any other.
TEST_F(ContainersTest, PutMakesNoLoadTest) {
  NounRecord& bag = Thing(200, "BAG", LOC_CARRIED, 50);
  bag.Open = true;
  bag.Weight = 20;
  Thing(201, "ANVIL", kHall, 10).Weight = 100;
  Thing(202, "HAT", LOC_WORN, 5);
  Start(kHall);
  EXPECT_EQ(Put("ANVIL", "IN", "BAG"), "You have put the anvil in the bag.\n");
  // The bag's own 20 plus the anvil's 100, as the contents of a carried container count towards
  // the load.
  EXPECT_EQ(CarriedWeight(g), 120);
  EXPECT_EQ(Put("HAT", "IN", "BAG"), "You have put the hat in the bag.\n");
  EXPECT_EQ(g.WornCount, 0);
  EXPECT_EQ(bag.ContentsCount, 2);
}

TEST_F(ContainersTest, PutNeverMakesAContainerHoldItself) {
  NounRecord& bag = Thing(200, "BAG", LOC_CARRIED, 5);
  bag.Open = true;
  // The box lies inside the bag and is the larger of the two, so size alone would let the bag in.
  // The refusal has to come from following the box's location back to the bag.
  NounRecord& box = Thing(201, "BOX", 200, 10);
  box.Open = true;
  Thing(202, "COIN", 201, 1);
  Start(kHall);
  EXPECT_EQ(Put("BAG", "IN", "BOX"), "The bag won't fit in the box.\n");
  // The coin is two containers deep in a carried bag and still counts as carried.
  EXPECT_EQ(Put("BAG", "NEAR", "COIN"), "You are carrying the coin.\n");
  // With the bag on the floor the coin is no longer carried, so the command gets as far as the
  // test for a container inside itself.
  bag.Location = kHall;
  EXPECT_EQ(Put("BAG", "NEAR", "COIN"), "The bag won't fit in the box near the coin.\n");
  EXPECT_EQ(bag.Location, kHall);
  EXPECT_EQ(box.Location, 200);
}

TEST_F(ContainersTest, PutBesideANounOnTheFloorRecordsThePlacement) {
  NounRecord& lamp = Thing(200, "LAMP", LOC_CARRIED, 5);
  NounRecord& table = AddNoun(201, "TABLE", kHall);
  Start(kHall);
  EXPECT_EQ(Put("LAMP", "NEAR", "TABLE"), "The lamp is now near the table.\n");
  EXPECT_EQ(lamp.Location, kHall);
  // Three records describe the placement: the text in Position, the neighbour's number in PlacedOn
  // and the flag on the table.
  EXPECT_EQ(lamp.Position, "near the table");
  EXPECT_EQ(lamp.PlacedOn, 201);
  EXPECT_TRUE(table.HasPlacedObjects);
  EXPECT_EQ(g.CarriedCount, 0);
  EXPECT_EQ(g.Room(kHall).ContentsCount, 2);
}

TEST_F(ContainersTest, PutBesideANounInAContainerGoesIntoTheContainer) {
  NounRecord& lamp = Thing(200, "LAMPS", LOC_CARRIED, 5);
  lamp.Plural = true;
  NounRecord& chest = AddNoun(201, "CHEST", kHall);
  chest.Open = true;
  chest.Size = 9;
  Thing(202, "KEY", 201, 3);
  Thing(203, "ROCK", LOC_CARRIED, 6);
  Start(kHall);
  // Here the key's size counts as well: 3 + 6 = 9 is not below the chest's 9, while the lamps make
  // 3 + 5 = 8 and go in.
  EXPECT_EQ(Put("ROCK", "BESIDE", "KEY"), "The rock won't fit in the chest beside the key.\n");
  EXPECT_EQ(Put("LAMPS", "NEAR", "KEY"), "The lamps are now in the chest near the key.\n");
  EXPECT_EQ(lamp.Location, 201);
  // Inside a container the place beside the key is only reported, not recorded.
  EXPECT_EQ(lamp.Position, "none");
  EXPECT_EQ(chest.ContentsCount, 2);
  EXPECT_EQ(g.CarriedCount, 1);
}

TEST_F(ContainersTest, PutWithAnUnknownPrepositionFailsTheCommand) {
  Thing(200, "LAMP", LOC_CARRIED);
  AddNoun(201, "TABLE", kHall);
  Start(kHall);
  EXPECT_EQ(Put("LAMP", "OVER", "TABLE", "place"),
            "Sorry, I don't understand what you mean. You need to \"place\" the \"lamp\" some \n"
            "place.\n");
  // Unlike the refusals above, this reply also gives up whatever else was typed on the line.
  EXPECT_EQ(outcome, VerbOutcome::RestOfLineDropped);
  EXPECT_EQ(g.Noun(200).Location, LOC_CARRIED);
}

TEST_F(ContainersTest, ThrowRefusals) {
  Thing(200, "ROCK", LOC_CARRIED);
  Thing(201, "AXE", kHall);
  AddNoun(202, "WINDOW", kYard);
  AddCreature(300, "TROLL", kYard);
  Start(kHall);
  // The axe is on the floor and the troll and window are in the yard, so the replies show that
  // holding the thrown noun is tested before the target's presence.
  struct Case {
    std::string_view noun, prep, object, reply;
  } cases[] = {
      {"ALL", "AT", "TROLL", "You can't use \"all\" in that manner.\n"},
      {"ROCK", "AT", "ALL", "You can't use \"all\" in that manner.\n"},
      {"ROCK", "UNDER", "WINDOW", "I don't understand what you mean.\n"},
      {"AXE", "AT", "TROLL", "You don't have the axe.\n"},
      {"ROCK", "TO", "TROLL", "Sorry, but there is no troll here to throw to.\n"},
      {"ROCK", "AT", "ROCK", "You can't throw the rock at itself.\n"},
      {"AXE", "ACROSS", "WINDOW", "You don't have the axe.\n"},
      {"ROCK", "INTO", "WINDOW", "There is no window here.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Throw(c.noun, c.prep, c.object), c.reply)
        << c.noun << " " << c.prep << " " << c.object;
  }
  EXPECT_EQ(g.Noun(200).Location, LOC_CARRIED);
  // Without a preposition or target, THROW simply drops the noun in the room.
  EXPECT_EQ(Throw("ROCK"), " rock: Dropped.\n");
  EXPECT_EQ(g.Noun(200).Location, kHall);
}

TEST_F(ContainersTest, ThrowAtACreature) {
  // The kill weapon decides whether the troll disappears, hostile or not. Anger rises only when a
  // hostile troll survives.
  struct Case {
    bool hostile, killWeapon;
    std::string_view reply;
    bool gone;
    int anger;
  } cases[] = {
      {true, true, "Good throw! The troll disappears with a small \"puff\".\n", true, 0},
      {true, false, "Good throw! Unfortunately, that only made the troll quite angry.\n", false, 1},
      {false, true, "Good throw! The troll disappears with a small \"puff\".\n", true, 0},
      {false, false, "Good throw! However, the troll appears confused by your actions.\n", false,
       0},
  };
  NounRecord& bag = Thing(200, "BAG", LOC_CARRIED, 10);
  bag.Open = true;
  NounRecord& axe = Thing(201, "AXE", 200);
  CreatureRecord& troll = AddCreature(300, "TROLL", kHall);
  Start(kHall);
  for (const Case& c : cases) {
    // Every throw moves the axe to the floor, so the world is put back by hand, counts included,
    // before the next case. The old Position text is there to prove that the throw clears it.
    axe.Location = 200;  // in an open bag that is carried
    bag.ContentsCount = 1;
    axe.Position = "on the bag";
    g.EditRoom(kHall).ContentsCount = 0;
    troll.Location = kHall;
    troll.Anger = 0;
    troll.Hostile = c.hostile;
    troll.KillWeapon = c.killWeapon ? 201 : 0;
    EXPECT_EQ(Throw("AXE", "AT", "TROLL"), c.reply);
    EXPECT_EQ(troll.Location, c.gone ? LOC_NOWHERE : kHall) << c.reply;
    EXPECT_EQ(troll.Anger, c.anger) << c.reply;
    EXPECT_EQ(axe.Location, kHall);
    EXPECT_EQ(axe.Position, "none");
    EXPECT_EQ(bag.ContentsCount, 0);
    EXPECT_EQ(g.Room(kHall).ContentsCount, 1);
  }
}

TEST_F(ContainersTest, ThrowAtANounLandsBesideIt) {
  // Worn, so the first throw must lower the worn count, and far larger than the chest of size 2
  // used in the second throw.
  NounRecord& rock = Thing(200, "ROCK", LOC_WORN, 50);
  AddNoun(201, "WINDOW", kHall);
  NounRecord& chest = AddNoun(202, "CHEST", kHall);
  chest.Open = true;
  chest.Size = 2;
  Thing(203, "KEY", 202);
  Start(kHall);
  EXPECT_EQ(Throw("ROCK", "AT", "WINDOW"), "rock: Thrown\n");
  EXPECT_EQ(rock.Location, kHall);
  EXPECT_EQ(g.WornCount, 0);
  EXPECT_EQ(g.Room(kHall).ContentsCount, 3);
  // Writing Location directly leaves the counts alone, so the room's and the player's are set to
  // match.
  rock.Location = LOC_CARRIED;
  g.EditRoom(kHall).ContentsCount = 2;
  g.CarriedCount = 1;
  // No size test: the rock lands in the chest beside the key.
  EXPECT_EQ(Throw("ROCK", "IN", "KEY"), "rock: Thrown\n");
  EXPECT_EQ(rock.Location, 202);
  // IN with a noun that is no container means beside it: the rock joins the key in the chest,
  // making two.
  EXPECT_EQ(chest.ContentsCount, 2);
  EXPECT_EQ(g.CarriedCount, 0);
}

}  // namespace
}  // namespace plove::testing
