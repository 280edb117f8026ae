/*
 * Checks TURN, PUSH, PULL, PLAY and CHANGE_LOCATIONS through their replies and through the room's
 * key action. A verb used on the room's KeyNoun can send the player to KeyDestination; otherwise a
 * noun gets its own text or a stock reply that can depend on its flags. Some tests go through Run,
 * others call a handler directly to choose the words it receives, and the last types whole
 * commands with Play. The Vault's special text marks a key action in the output.
 */
#include "verbs/manipulation.h"

#include <gtest/gtest.h>

#include "verbs/command_fixture.h"
#include "verbs/movement.h"

namespace plove {
namespace {

using testing::CommandFixture;

// Hall (2) whose key action leads to the Vault (3).
class ManipulationTest : public CommandFixture {
 protected:
  void SetUp() override {
    WriteTexts({"The wheel creaks round.", "The floor opens beneath you!"});
    AddRoom(2, "Hall");
    AddRoom(3, "Vault");
    g.SpecialDescr[3] = {2, 1};
    Start(2);
  }
};

TEST_F(ManipulationTest, RepliesForNouns) {
  NounRecord& wheel = AddNoun(200, "WHEEL", 2);
  wheel.Turnable = true;
  // Text tables are indexed by noun number less 200, so entry 0 is the wheel's. The knob has all
  // four flags but no text of its own, and so gets the stock replies.
  g.TurnDescr[0] = {1, 1};
  NounRecord& knob = AddNoun(201, "KNOB", 2);
  knob.Turnable = knob.Pushable = knob.Pullable = knob.Playable = true;
  AddNoun(202, "ROCK", 2);
  AddNoun(203, "ROPES", LOC_CARRIED).Plural = true;
  g.EditNoun(203).Pullable = true;
  AddNoun(204, "TABLE", 3);
  AddCreature(300, "ELF", 2).Gender = 2;
  struct Case {
    std::string_view verb, noun, printed;
  };
  const Case cases[] = {
      {"TURN", "WHEEL", "The wheel creaks round.\n \n"},
      {"TURN", "KNOB", "Turning the knob doesn't seem to accomplish anything.\n"},
      {"TURN", "ROCK", "You can't seem to turn the rock.\n"},
      {"TURN", "ELF", "I don't know how to turn the elf.\n"},
      {"PUSH", "KNOB", "The knob cleverly ignores your touch.\n"},
      {"PUSH", "ROCK", "The rock cleverly resists your touch.\n"},
      {"PULL", "KNOB", "Pulling the knob doesn't seem to affect it.\n"},
      {"PULL", "ROPES", "Pulling the ropes doesn't seem to affect them.\n"},
      {"PULL", "ROCK", "Pulling on the rock doesn't seem to work.\n"},
      {"PULL", "ELF", "Pulling the elf doesn't seem possible.\n"},
      {"PLAY", "KNOB", "You play with the knob for a while, but nothing significant happens.\n"},
      {"PLAY", "ROCK", "You play with the rock for a while, but nothing significant happens.\n"},
      {"PLAY", "ELF", "Playing with the elf doesn't make much sense.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + std::string(c.noun));
    EXPECT_EQ(Run(c.verb, c.noun), c.printed);
  }
}

TEST_F(ManipulationTest, NamedThingsThatAreNotHere) {
  AddNoun(200, "TABLE", 3);
  TurnVerb(g, "TABLE", "", "");
  PushVerb(g, "WIDGET", "", "");
  PlayVerb(g, "WIDGET");
  EXPECT_EQ(Output(), "I see no table here.\nI see no widget here.\nI see no widget here.\n");
}

TEST_F(ManipulationTest, AllIsRefused) {
  const std::string refused = "You can't use \"all\" in that manner.\n";
  TurnVerb(g, "ALL", "", "");
  // ALL is refused in the object place too, whether the noun word is empty, as here, or names
  // something, as in the next call.
  TurnVerb(g, "", "ON", "ALL");
  PushVerb(g, "BOX", "WITH", "ALL");
  PullVerb(g, "ALL", "", "");
  PlayVerb(g, "ALL");
  ChangeLocationsVerb(g, "ALL");
  EXPECT_EQ(Output(), refused + refused + refused + refused + refused + refused);
}

TEST_F(ManipulationTest, KeyNounCarriedOrHereTriggersTheSpecialMove) {
  NounRecord& button = AddNoun(200, "BUTTON", 2);
  button.Pushable = true;
  g.EditRoom(2).KeyDestination = 3;
  g.EditRoom(2).KeyNoun = 200;
  // Worn, it only gets its ordinary reply.
  Place(200, LOC_WORN);
  EXPECT_EQ(Run("PUSH", "BUTTON"), "The button cleverly ignores your touch.\n");
  EXPECT_EQ(g.PlayerRoom, 2);
  for (int at : {2, int{LOC_CARRIED}}) {
    SCOPED_TRACE(at);
    // The first pass ends in the Vault, so the player and the last described room are set back to
    // the Hall for the second.
    g.PlayerRoom = 2;
    g.LastDescribedRoom = 2;
    Place(200, at);
    g.EditRoom(3).Visited = true;
    // The special text of room 3 comes first, then the room's name and the fallback for a room
    // without a description.
    EXPECT_EQ(Run("PUSH", "BUTTON"),
              "The floor opens beneath you!\nVault\nSorry, I can't describe that.\n");
    EXPECT_EQ(g.PlayerRoom, 3);
  }
}

TEST_F(ManipulationTest, KeyActionToANumberThatIsNoRoomIsNone) {
  AddNoun(200, "BUTTON", 2).Pushable = true;
  g.EditRoom(2).KeyNoun = 200;
  // Neither number is a room: one is below the range and the other above it. The button then gets
  // the reply it would give without a key action.
  for (int nowhere : {-3, 150}) {
    g.EditRoom(2).KeyDestination = static_cast<std::int16_t>(nowhere);
    EXPECT_EQ(Run("PUSH", "BUTTON"), "The button cleverly ignores your touch.\n");
    EXPECT_EQ(g.PlayerRoom, 2);
  }
  // The move itself must reject the number too, not just the verbs that lead to it.
  EnterSpecialRoom(g, 150);
  EXPECT_EQ(g.PlayerRoom, 2);
}

TEST_F(ManipulationTest, KeyNounWithoutTheVerbsCapabilityDoesNothing) {
  // Pushable but not pullable: being the key noun is not enough for PULL, which also needs its own
  // flag.
  AddNoun(200, "LEVER", 2).Pushable = true;
  g.EditRoom(2).KeyDestination = 3;
  g.EditRoom(2).KeyNoun = 200;
  EXPECT_EQ(Run("PULL", "LEVER"), "Pulling on the lever doesn't seem to work.\n");
  EXPECT_EQ(g.PlayerRoom, 2);
}

TEST_F(ManipulationTest, ChangeLocationsQuotesTheTypedVerb) {
  AddNoun(200, "SHOVEL", LOC_CARRIED);
  AddNoun(201, "SAND", 2);
  AddCreature(300, "MOLE", 2);
  // The replies repeat this typed word, not the canonical CHANGE_LOCATIONS given to Run.
  typedVerb = "dig";
  EXPECT_EQ(Run("CHANGE_LOCATIONS", "SHOVEL"),
            "You dig the shovel for a while, but nothing significant happens.\n");
  EXPECT_EQ(Run("CHANGE_LOCATIONS", "MOLE"), "To \"dig\" the mole doesn't make much sense.\n");
  // Any present noun that is the key noun will do: it needs no capability.
  g.EditRoom(2).KeyDestination = 3;
  g.EditRoom(2).KeyNoun = 201;
  Run("CHANGE_LOCATIONS", "SAND");
  EXPECT_EQ(g.PlayerRoom, 3);
}

TEST_F(ManipulationTest, PlayWithTheObjectWord) {
  AddNoun(200, "BALL", 2).Playable = true;
  g.PlayDescr[0] = {1, 1};
  // PLAY WITH BALL arrives with WITH in the noun place. That word names no noun, so the ball in
  // the object place is used and its own text is printed.
  EXPECT_EQ(Run("PLAY", "WITH", "", "BALL"), "The wheel creaks round.\n \n");
  // The object word stands in only when the noun names nothing.
  AddNoun(201, "FLUTE", 2);
  EXPECT_EQ(Run("PLAY", "FLUTE", "WITH", "BALL"),
            "You play with the flute for a while, but nothing significant happens.\n");
}

TEST_F(ManipulationTest, PushingCreatures) {
  struct Case {
    std::uint8_t gender;
    bool hostile;
    std::string_view printed;
  };
  // Gender picks the reply: 0 gives a pat or, if the creature is hostile, a warning; 1 speaks of
  // "her" and 2 of "him".
  const Case cases[] = {
      {0, true, "I wouldn't do that if I were you...\n"},
      {0, false, "The cat makes a pleasant sound as you pat it gently on the head.\n"},
      {1, true, "The cat scowls and pushes your hand away as you reach toward her.\n"},
      {2, false, "The cat smiles as your hand touches him.\n"},
  };
  CreatureRecord& cat = AddCreature(300, "CAT", 2);
  g.EditRoom(2).KeyDestination = 3;  // a creature never sets off the key action
  g.EditRoom(2).KeyNoun = 300;
  for (const Case& c : cases) {
    cat.Gender = c.gender;
    cat.Hostile = c.hostile;
    EXPECT_EQ(Run("PUSH", "CAT"), c.printed);
  }
  EXPECT_EQ(g.PlayerRoom, 2);
}

TEST_F(ManipulationTest, TurnWorksTheLightSwitch) {
  NounRecord& lamp = AddNoun(200, "LAMP", LOC_CARRIED);
  lamp.LightSource = true;
  lamp.On = true;
  // Without ON or OFF, a lit lamp goes out. The next two calls give the switch word before and
  // after the lamp's name, and both forms must work.
  Run("TURN", "LAMP");
  EXPECT_FALSE(lamp.On);
  TurnVerb(g, "", "ON", "LAMP");
  EXPECT_TRUE(lamp.On);
  Run("TURN", "LAMP", "OFF");
  EXPECT_FALSE(lamp.On);
  Output();
  // A turnable lamp is turned, not switched.
  lamp.Turnable = true;
  EXPECT_EQ(Run("TURN", "LAMP", "ON"), "Turning the lamp doesn't seem to accomplish anything.\n");
  EXPECT_FALSE(lamp.On);
}

TEST_F(ManipulationTest, TypedSynonymOfChangeLocations) {
  AddNoun(200, "SHOVEL", 2);
  AddCreature(300, "MOLE", 2);
  // Looks the verb up by name, so the test does not depend on its place in the table.
  for (int i = 0; i <= LastVerbIndex; ++i) {
    if (g.VerbNames[i] == "CHANGE_LOCATIONS") g.VerbSynonyms[i] = " DIG ";
  }
  // The leading newline in the search text makes sure that the reply starts a line; the rest of
  // what Play returns is not compared.
  EXPECT_NE(Play("dig shovel")
                .find("\nYou dig the shovel for a while, but nothing significant happens.\n"),
            std::string::npos);
  EXPECT_NE(Play("dig the mole").find("\nTo \"dig\" the mole doesn't make much sense.\n"),
            std::string::npos);
}

}  // namespace
}  // namespace plove
