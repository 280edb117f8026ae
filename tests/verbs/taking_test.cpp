// GET, WEAR, DROP, REMOVE, their ALL forms, INVENTORY and the release of
// placements.
#include "verbs/taking.h"

#include <gtest/gtest.h>

#include "database/locations.h"
#include "database/text.h"
#include "verbs/handler_fixture.h"

namespace plove::testing {
namespace {

constexpr int kHall = 2, kYard = 3;

// Nouns are added through AddNoun, which keeps the carried, worn and room counts in step with the
// locations given. Tests rely on those counts as their starting point.
class TakingTest : public HandlerFixture {
 protected:
  TakingTest() {
    AddRoom(kHall, "Hall");
    AddRoom(kYard, "Yard");
  }
  // Weight and size default to 1, far below the limit of 100, so that tests not about the load
  // never meet it. The reference returned lets a test set further fields.
  NounRecord& Movable(int number, std::string_view name, int location, int weight = 1,
                      int size = 1) {
    NounRecord& n = AddNoun(number, name, location);
    n.Movable = true;
    n.Weight = static_cast<std::int16_t>(weight);
    n.Size = static_cast<std::int16_t>(size);
    return n;
  }
  // The typed word is passed apart from the verb because replies repeat it, as in "no beans here
  // to take".
  std::string Get(std::string_view word, std::string_view typed = "get") {
    Parse("GET", typed, word);
    return Say([&] { TakeObject(g, word); });
  }
  std::string Wear(std::string_view word) {
    Parse("WEAR", "wear", word);
    return Say([&] { WearObject(g, word); });
  }
  std::string Drop(std::string_view word, std::string_view verb = "DROP") {
    // The lowered word is a temporary that lives until the end of this statement, so its view is
    // valid throughout the Parse call but must not be kept.
    Parse(verb, LowerWord(verb).view(), word);
    return Say([&] { DropObject(g, word); });
  }
};

// DOOR is refused although it is a movable noun in the room, so that check comes before the
// ordinary ones. XYZZY, which is no noun at all, gets the same reply as one that is elsewhere.
TEST_F(TakingTest, GetRefusesInItsOrderAndChangesNothing) {
  Movable(200, "LAMP", LOC_CARRIED).Adjective = "BRASS";
  // With no adjective set, the space that would follow it is still printed, hence the two spaces
  // in some replies.
  Movable(201, "KNIFE", LOC_CARRIED);
  Movable(202, "COIN", kYard);
  Movable(203, "BEANS", kYard).Plural = true;
  AddNoun(204, "STATUE", kHall);
  Movable(205, "ANVIL", kHall, 101, 1);
  Movable(206, "CRATE", kHall, 1, 101);
  Movable(207, "DOOR", kHall);
  Movable(208, "GEM", 209);  // in a closed box here
  AddNoun(209, "BOX", kHall).Openable = true;
  AddCreature(300, "TROLL", kHall).Hostile = true;
  AddCreature(301, "CAT", kHall);
  Start(kHall);
  struct Case {
    std::string_view word, typed, reply;
  } cases[] = {
      {"DOOR", "get", "The doorway won't budge.\n"},
      {"TROLL", "get", "I wouldn't do that if I were you...\n"},
      {"CAT", "get", "The cat won't let you.\n"},
      {"LAMP", "get", "You already have the brass lamp.\n"},
      {"KNIFE", "get", "You already have the  knife.\n"},
      {"COIN", "get", " \nSorry, but there is no coin here to get.\n"},
      {"BEANS", "take", " \nSorry, but there are no beans here to take.\n"},
      {"GEM", "get", " \nSorry, but there is no gem here to get.\n"},
      {"XYZZY", "get", " \nSorry, but there is no xyzzy here to get.\n"},
      {"STATUE", "pick up", "Sorry, but it is impossible to pick up the statue.\n"},
      {"ANVIL", "get", "Too heavy. You aren't strong enough to carry the anvil.\n"},
      {"CRATE", "get", "The crate is far too bulky to carry.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get(c.word, c.typed), c.reply) << c.word;
  }
  EXPECT_EQ(g.CarriedCount, 2);
  // The statue, anvil, crate, door and box make five. Creatures are not counted, and the gem
  // belongs to the count of its box.
  EXPECT_EQ(g.Room(kHall).ContentsCount, 5);
  g.EditRoom(kHall).LockedDoor = true;
  EXPECT_EQ(Get("DOOR"), "The door won't budge.\n");
  EXPECT_EQ(g.Noun(207).Location, kHall);
}

TEST_F(TakingTest, GetTakesWithCountsAndAdjective) {
  Movable(200, "LAMP", kHall);
  AddNoun(201, "BOX", kHall).Open = true;
  Movable(202, "RING", 201).Adjective = "GOLD";
  Start(kHall);
  EXPECT_EQ(Get("LAMP"), " lamp: Taken.\n");
  EXPECT_EQ(Get("RING"), "gold ring: Taken.\n");
  EXPECT_EQ(g.Noun(200).Location, LOC_CARRIED);
  EXPECT_EQ(g.Noun(202).Location, LOC_CARRIED);
  EXPECT_EQ(g.CarriedCount, 2);
  // The hall held the lamp and the box, so one is left. The ring came out of the box and lowers
  // the box's count instead of the room's.
  EXPECT_EQ(g.Room(kHall).ContentsCount, 1);
  EXPECT_EQ(g.Noun(201).ContentsCount, 0);
  EXPECT_FALSE(g.Room(kHall).WinsGame);
}

// Weight and size each have a limit of 100 that may be reached but not passed: 60 + 40 is taken,
// 60 + 41 is refused.
TEST_F(TakingTest, LoadLimitsOnWeightAndSize) {
  struct Case {
    int carriedWeight, carriedSize, weight, size;
    std::string_view reply;
  } cases[] = {
      {0, 0, 100, 100, " gold: Taken.\n"},
      {60, 0, 40, 1, " gold: Taken.\n"},
      {60, 0, 41, 1, "You aren't strong enough to carry your current load plus the gold.\n"},
      {0, 60, 1, 40, " gold: Taken.\n"},
      {0, 60, 1, 41, "Your load would be too bulky to manage if you took the gold.\n"},
  };
  NounRecord& pack = Movable(200, "PACK", LOC_CARRIED);
  NounRecord& gold = Movable(201, "GOLD", kHall);
  Start(kHall);
  for (const Case& c : cases) {
    // A case that succeeds leaves the gold in the player's hands, where the next one would be told
    // it is already held.
    MoveNoun(g, 201, kHall);
    pack.Weight = static_cast<std::int16_t>(c.carriedWeight);
    pack.Size = static_cast<std::int16_t>(c.carriedSize);
    gold.Weight = static_cast<std::int16_t>(c.weight);
    gold.Size = static_cast<std::int16_t>(c.size);
    EXPECT_EQ(Get("GOLD"), c.reply) << c.carriedWeight << "/" << c.carriedSize;
  }
}

// The coin's 60 is already in the load through the bag, so taking it out is reckoned as 1 + 60 +
// 60 = 121 and refused. The lamp gives 1 + 60 + 39 = 100 and just fits, which it could not if the
// worn coat's 90 counted.
TEST_F(TakingTest, NounInCarriedBagCountsTwiceAndWornNounsNotAtAll) {
  NounRecord& bag = Movable(200, "BAG", LOC_CARRIED, 1, 50);
  bag.Open = true;
  Movable(201, "COIN", 200, 60, 1);
  Movable(202, "COAT", LOC_WORN, 90, 90);
  Movable(203, "LAMP", kHall, 39, 49);
  Start(kHall);
  EXPECT_EQ(Get("COIN"), "You aren't strong enough to carry your current load plus the coin.\n");
  EXPECT_EQ(g.Noun(201).Location, 200);
  EXPECT_EQ(Get("LAMP"), " lamp: Taken.\n");
}

// Taking a noun clears its own position. Taking the table also clears the position of whatever is
// still placed on it, so the cup keeps its place when the lamp goes and loses it when the table
// goes.
TEST_F(TakingTest, TakingOrWearingReleasesPlacements) {
  Movable(200, "TABLE", kHall, 10, 10);
  NounRecord& lamp = Movable(201, "LAMP", kHall);
  lamp.Position = "near the table";
  lamp.PlacedOn = 200;
  NounRecord& cup = Movable(202, "CUP", kHall);
  cup.Position = "on the table";
  cup.PlacedOn = 200;
  g.EditNoun(200).HasPlacedObjects = true;
  NounRecord& hat = Movable(203, "HAT", kHall);
  hat.Wearable = true;
  hat.Position = "under the table";
  Start(kHall);
  Get("LAMP");
  EXPECT_EQ(lamp.Position, "none");
  EXPECT_EQ(cup.Position, "on the table");
  Get("TABLE");
  EXPECT_EQ(cup.Position, "none");
  EXPECT_EQ(cup.PlacedOn, 0);
  EXPECT_FALSE(g.Noun(200).HasPlacedObjects);
  Wear("HAT");
  EXPECT_EQ(hat.Position, "none");
}

// The win is recorded on the room where the treasure was taken; the reply to the player is the
// ordinary one.
TEST_F(TakingTest, TakingATreasureThatWinsSetsTheRoomWon) {
  Movable(200, "CROWN", kHall).WinsWhenTaken = true;
  Start(kHall);
  EXPECT_EQ(Get("CROWN"), " crown: Taken.\n");
  EXPECT_TRUE(g.Room(kHall).WinsGame);
}

TEST_F(TakingTest, WearRefusesInItsOrder) {
  // The stated return type matters: without it the lambda would return a copy, and the adjective,
  // plural and movable settings below would be lost.
  auto wearable = [&](int number, std::string_view name, int location, int weight = 1,
                      int size = 1) -> NounRecord& {
    NounRecord& n = Movable(number, name, location, weight, size);
    n.Wearable = true;
    return n;
  };
  wearable(200, "CAP", LOC_WORN).Adjective = "RED";
  wearable(201, "SCARF", kYard);
  Movable(202, "ROCK", kHall);
  wearable(203, "ARMOUR", kHall).Movable = false;
  wearable(204, "CLOAK", kHall, 101, 1);
  wearable(205, "GOWNS", kHall, 1, 101).Plural = true;
  wearable(206, "HELMET", LOC_CARRIED, 60, 1);
  AddCreature(300, "TROLL", kHall).Hostile = true;
  AddCreature(301, "CAT", kHall);
  Start(kHall);
  struct Case {
    std::string_view word, reply;
  } cases[] = {
      {"TROLL", "I wouldn't do that if I were you...\n"},
      {"CAT", "The cat won't let you.\n"},
      {"CAP", "You are already wearing the red cap.\n"},
      {"SCARF", " \nSorry, but there is no scarf here to wear.\n"},
      {"ROCK", "Sorry, but the  rock can't be worn.\n"},
      {"ARMOUR", "Sorry, but it is impossible to wear the armour.\n"},
      {"CLOAK", "Too heavy. You aren't strong enough to wear the cloak.\n"},
      {"GOWNS", "The gowns are far too bulky to wear.\n"},
      // A carried noun's weight is in the load and is added once more.
      {"HELMET", "You aren't strong enough to carry your current load plus the helmet.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Wear(c.word), c.reply) << c.word;
  }
  // The cap is still the only thing worn and the helmet the only thing carried, so no refusal
  // moved anything.
  EXPECT_EQ(g.WornCount, 1);
  EXPECT_EQ(g.CarriedCount, 1);
}

// Wearing takes the noun from wherever it was: the hat lowers the room's count, the gloves the
// carried count, and both raise the worn count.
TEST_F(TakingTest, WearFromTheFloorOrTheHands) {
  NounRecord& hat = Movable(200, "HAT", kHall);
  hat.Wearable = true;
  hat.Adjective = "RED";
  NounRecord& gloves = Movable(201, "GLOVES", LOC_CARRIED);
  gloves.Wearable = true;
  Start(kHall);
  EXPECT_EQ(Wear("HAT"), "You are now wearing the red hat.\n");
  EXPECT_EQ(Wear("GLOVES"), "You are now wearing the  gloves.\n");
  EXPECT_EQ(g.WornCount, 2);
  EXPECT_EQ(g.CarriedCount, 0);
  EXPECT_EQ(g.Room(kHall).ContentsCount, 0);
}

TEST_F(TakingTest, DropAndRemovePutOnTheFloor) {
  Movable(200, "LAMP", LOC_CARRIED).Adjective = "BRASS";
  Movable(201, "HAT", LOC_WORN);
  NounRecord& bag = Movable(202, "BAG", LOC_CARRIED);
  bag.Open = true;
  Movable(203, "COIN", 202);
  AddCreature(300, "TROLL", kHall);
  Start(kHall);
  EXPECT_EQ(Drop("LAMP"), "brass lamp: Dropped.\n");
  EXPECT_EQ(Drop("HAT", "REMOVE"), " hat: Dropped.\n");
  // A noun inside a carried bag is not held directly, so it cannot be dropped and stays in the
  // bag. That is also why only the bag is left in the carried count.
  EXPECT_EQ(Drop("COIN"), "You don't have the  coin.\n");
  EXPECT_EQ(Drop("TROLL"), "You don't have the  troll.\n");
  EXPECT_EQ(g.Noun(200).Location, kHall);
  EXPECT_EQ(g.Noun(201).Location, kHall);
  EXPECT_EQ(g.Noun(203).Location, 202);
  EXPECT_EQ(g.CarriedCount, 1);
  EXPECT_EQ(g.WornCount, 0);
  EXPECT_EQ(g.Room(kHall).ContentsCount, 2);
}

// The ALL forms look at the stored location alone. TakeAll passes over the pearl in the open box,
// WearAll ignores the wearable hat in the hands, and RemoveAll does not take a carried hat for a
// worn one. The statue and the box are skipped without a reply because they are not movable.
TEST_F(TakingTest, AllFormsSelectByStoredLocation) {
  Movable(200, "LAMP", kHall);
  AddNoun(201, "STATUE", kHall);
  AddNoun(202, "BOX", kHall).Open = true;
  Movable(203, "PEARL", 202);
  NounRecord& hat = Movable(204, "HAT", LOC_CARRIED);
  hat.Wearable = true;
  Start(kHall);
  Parse("WEAR", "wear", "ALL");
  EXPECT_EQ(Say([&] { WearAll(g); }), "There is nothing here that can be worn.\n");
  Parse("GET", "get", "ALL");
  EXPECT_EQ(Say([&] { TakeAll(g); }), " lamp: Taken.\n");
  EXPECT_EQ(Say([&] { TakeAll(g); }), "There is nothing here that can be taken.\n");
  Parse("REMOVE", "remove", "ALL");
  EXPECT_EQ(Say([&] { RemoveAll(g); }), "You aren't wearing anything.\n");
  Parse("DROP", "drop", "ALL");
  EXPECT_EQ(Say([&] { DropAll(g); }), " lamp: Dropped.\n hat: Dropped.\n");
  EXPECT_EQ(Say([&] { DropAll(g); }), "You aren't carrying anything.\n");
}

// Noun 200 shares both name and adjective with 201 and comes first, but lies in the yard. Acting
// by name could pick it instead, so each carried coin must be handled by its own number.
TEST_F(TakingTest, AllFormsActOnEachOfNounsSharingAName) {
  Movable(200, "COIN", kYard).Adjective = "GOLD";
  Movable(201, "COIN", LOC_CARRIED).Adjective = "GOLD";
  Movable(202, "COIN", LOC_CARRIED).Adjective = "SILVER";
  Start(kHall);
  Parse("DROP", "drop", "ALL");
  EXPECT_EQ(Say([&] { DropAll(g); }), "gold coin: Dropped.\nsilver coin: Dropped.\n");
  EXPECT_EQ(g.Noun(200).Location, kYard);
}

// The adjective NO_ADJ prints nothing, not even the space that the knife's unset one leaves. The
// diamond's entry stops after 8 + 1 + 11 = 20 characters, losing the last seven letters of its
// name. What is in the open bag follows the bag itself, indented further.
TEST_F(TakingTest, Inventory) {
  Movable(200, "LAMP", LOC_CARRIED).Adjective = "BRASS";
  Movable(201, "KNIFE", LOC_CARRIED);
  Movable(202, "GLITTERING_DIAMOND", LOC_CARRIED).Adjective = "ENORMOUS";
  NounRecord& bag = Movable(203, "BAG", LOC_CARRIED);
  bag.Adjective = "NO_ADJ";
  bag.Open = true;
  Movable(204, "COIN", 203);
  Movable(205, "HAT", LOC_WORN).Adjective = "RED";
  Start(kHall);
  EXPECT_EQ(Say([&] { ShowInventory(g); }),
            "You are carrying the following:\n"
            "  brass lamp\n"
            "    knife\n"
            "  enormous glittering_\n"
            "  bag\n"
            "    A COIN. (in the bag)\n"
            "You are wearing the following:\n"
            "  red hat\n");
}

TEST_F(TakingTest, InventoryWithNothingCarried) {
  Start(kHall);
  EXPECT_EQ(Say([&] { ShowInventory(g); }), "You aren't carrying anything.\n");
  // A worn noun is not a carried one, so the reply about carrying nothing stays and the worn list
  // follows it.
  Movable(200, "HAT", LOC_WORN);
  EXPECT_EQ(Say([&] { ShowInventory(g); }),
            "You aren't carrying anything.\nYou are wearing the following:\n    hat\n");
}

}  // namespace
}  // namespace plove::testing
