// EAT and DRINK with poison, LIGHT and EXTINGUISH, and TURN of a light.
#include "verbs/food_light.h"

#include <gtest/gtest.h>

#include "database/text.h"
#include "verbs/handler_fixture.h"
#include "verbs/manipulation.h"
#include "verbs/taking.h"

namespace plove::testing {
namespace {

// The player starts in the hall; the yard holds what is not at hand.
constexpr int kHall = 2, kYard = 3;

// As the constructor does not start the game, each test adds its nouns first and then calls Start.
class FoodLightTest : public HandlerFixture {
 protected:
  FoodLightTest() {
    AddRoom(kHall, "Hall");
    AddRoom(kYard, "Yard");
  }
  std::string Eat(std::string_view word) {
    // Parse comes first because the handler is given just the noun word; the rest of the command
    // has to be in g already.
    Parse("EAT", "eat", word);
    return Say([&] { EatObject(g, word); });
  }
  std::string Drink(std::string_view word) {
    Parse("DRINK", "drink", word);
    return Say([&] { DrinkObject(g, word); });
  }
};

TEST_F(FoodLightTest, EatAndDrinkRefusals) {
  AddNoun(200, "ROCK", kHall);
  AddNoun(201, "BERRIES", kYard).Plural = true;
  AddCreature(300, "TROLL", kHall);
  Start(kHall);
  struct Case {
    bool eat;
    std::string_view word, reply;
  } cases[] = {
      {true, "ROCK", "Eat the rock?  You must be kidding!\n"},
      {true, "TROLL", "Eat the troll?  You must be kidding!\n"},
      {true, "BERRIES", "The berries are not here to eat.\n"},
      {false, "ROCK", "You must be joking about drinking the rock!\n"},
      {false, "BERRIES", "The berries is not here to drink.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.eat ? Eat(c.word) : Drink(c.word), c.reply) << c.word;
  }
  // The refusals must have no effect: the rock stays where it was and the player lives.
  EXPECT_EQ(g.Noun(200).Location, kHall);
  EXPECT_FALSE(g.PlayerDead);
}

TEST_F(FoodLightTest, EatingUsesUpWhatCanBeCarried) {
  NounRecord& bread = AddNoun(200, "BREAD", LOC_CARRIED);
  // Movable decides whether a meal is used up. The bread has it and goes to LOC_NOWHERE; the
  // fountain lacks it, so it stays and can be drunk from again.
  bread.Edible = bread.Movable = true;
  NounRecord& fountain = AddNoun(201, "FOUNTAIN", kHall);
  fountain.Drinkable = true;
  Start(kHall);
  EXPECT_EQ(Eat("BREAD"), "That was delicious!\n");
  EXPECT_EQ(bread.Location, LOC_NOWHERE);
  // The carried count has to fall together with the location, or the inventory would disagree with
  // it.
  EXPECT_EQ(g.CarriedCount, 0);
  EXPECT_EQ(Say([&] { ShowInventory(g); }), "You aren't carrying anything.\n");
  EXPECT_EQ(Drink("FOUNTAIN"), "That was delicious!\n");
  EXPECT_EQ(Drink("FOUNTAIN"), "That was delicious!\n");
  EXPECT_EQ(fountain.Location, kHall);
  EXPECT_EQ(g.Room(kHall).ContentsCount, 1);
  EXPECT_FALSE(g.PlayerDead);
}

TEST_F(FoodLightTest, PoisonKillsAfterTheMeal) {
  NounRecord& apple = AddNoun(200, "APPLE", kHall);
  apple.Edible = apple.Movable = apple.Poisonous = true;
  Start(kHall);
  // The usual praise comes first and the poison follows on the same line. The apple is used up
  // like any other food, and it can be eaten straight from the floor.
  EXPECT_EQ(Eat("APPLE"), "That was delicious! But wait! The apple was poisoned. Too late.... \n");
  EXPECT_TRUE(g.PlayerDead);
  EXPECT_EQ(apple.Location, LOC_NOWHERE);
  EXPECT_EQ(g.Room(kHall).ContentsCount, 0);
}

TEST_F(FoodLightTest, EatAllSweepsWhatIsPresent) {
  NounRecord& pie = AddNoun(200, "PIE", kHall);
  pie.Edible = pie.Movable = true;
  NounRecord& box = AddNoun(201, "BOX", kHall);
  NounRecord& cake = AddNoun(202, "CAKE", 201);
  cake.Edible = cake.Movable = true;
  Start(kHall);
  EXPECT_EQ(Eat("ALL"), "That was delicious!\n");
  // Things in a closed box are not present for ALL, so the first sweep eats the pie alone. Once
  // the box is open the cake is found, and the third sweep finds nothing. The box is not edible
  // and adds no line.
  EXPECT_EQ(cake.Location, 201);  // the box is closed
  box.Open = true;
  EXPECT_EQ(Eat("ALL"), "That was delicious!\n");
  EXPECT_EQ(cake.Location, LOC_NOWHERE);
  EXPECT_EQ(Eat("ALL"), "There's nothing here to eat.\n");
  EXPECT_EQ(Drink("ALL"), "There's nothing here to drink.\n");
}

TEST_F(FoodLightTest, LightAndExtinguishWordTheirReplies) {
  NounRecord& lamp = AddNoun(200, "LAMP", LOC_CARRIED);
  lamp.LightSource = true;
  AddNoun(201, "TORCHES", kHall).LightSource = true;
  g.EditNoun(201).Plural = true;
  AddNoun(202, "BOOK", kHall);
  Start(kHall);
  // The verb word picks the wording; TURN reaches both handlers.
  struct Case {
    std::string_view verb;
    bool light;
    std::string_view word, reply;
  } cases[] = {
      {"LIGHT", true, "BOOK", "Sorry, I don't know how to do that with the book.\n"},
      {"EXTINGUISH", false, "BOOK", "Sorry, I don't know how to do that with the book.\n"},
      {"EXTINGUISH", false, "LAMP", "The lamp is not even lit.\n"},
      {"TURN", false, "LAMP", "The lamp is not even on.\n"},
      {"LIGHT", true, "LAMP", "The lamp is now lit.\n"},
      {"LIGHT", true, "LAMP", "The lamp is already lit.\n"},
      {"TURN", true, "LAMP", "The lamp is already on.\n"},
      {"EXTINGUISH", false, "LAMP", "The lamp is now extinguished.\n"},
      {"TURN", true, "lamp", "The lamp is now on.\n"},
      {"TURN", false, "LAMP", "The lamp is now off.\n"},
      {"LIGHT", true, "TORCHES", "The torches are now lit.\n"},
  };
  for (const Case& c : cases) {
    // The handlers receive no verb, so the wording depends on the one parsed here.
    Parse(c.verb, LowerWord(c.verb).view(), c.word);
    EXPECT_EQ(Say([&] { (c.light ? LightObject : ExtinguishObject)(g, c.word); }), c.reply)
        << c.verb << " " << c.word;
    // After a lamp row the lamp is in the state asked for, even when refused, since a refusal
    // means it was in that state already. BOOK and TORCHES rows say nothing about the lamp and are
    // skipped.
    if (c.word == "LAMP" || c.word == "lamp") {
      EXPECT_EQ(lamp.On, c.light) << c.reply;
    }
  }
}

TEST_F(FoodLightTest, TurnOnAndOffOfALightSource) {
  NounRecord& lamp = AddNoun(200, "LAMP", LOC_CARRIED);
  lamp.LightSource = true;
  Start(kHall);
  Parse("TURN", "turn", "LAMP", "ON");
  EXPECT_EQ(Say([&] { TurnVerb(g, "LAMP", "ON", ""); }), "The lamp is now on.\n");
  EXPECT_TRUE(lamp.On);
  Parse("TURN", "turn", "LAMP", "OFF");
  EXPECT_EQ(Say([&] { TurnVerb(g, "LAMP", "OFF", ""); }), "The lamp is now off.\n");
  EXPECT_FALSE(lamp.On);
  Parse("TURN", "turn", "LAMP");
  // With neither ON nor OFF, TURN answers as OFF does; the lamp was just turned off, hence the
  // refusal.
  EXPECT_EQ(Say([&] { TurnVerb(g, "LAMP", "", ""); }), "The lamp is not even on.\n");
}

}  // namespace
}  // namespace plove::testing
