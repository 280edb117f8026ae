/*
 * Checks how a command's words are routed: what is refused before a verb runs, which verbs demand
 * a noun, and which word pairs stand for another verb. Check sets the parsed words by hand and
 * calls the presence check alone, Run sends a whole command, and DoStandardVerb gets a verb with
 * its words directly. Each test starts in the hall, where the box is; the other objects are in the
 * cellar and so count as absent. World changes made by one command remain for the next one in the
 * same test.
 */
#include "verbs/dispatcher.h"

#include <gtest/gtest.h>

#include "verbs/command_fixture.h"

namespace plove {
namespace {

using testing::CommandFixture;

// Hall (2) and Cellar (3); a lamp in the cellar, coins and an elf there too.
class DispatcherTest : public CommandFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    AddRoom(3, "Cellar");
    Connect(2, 10, 3);
    AddNoun(200, "LAMP", 3);
    AddNoun(201, "COINS", 3).Plural = true;
    AddNoun(202, "DOOR", 3);
    AddNoun(203, "BOX", 2).Openable = true;
    AddCreature(300, "ELF", 3);
    g.GameDir = dir.Path();
    g.SaveDir = dir.Path();
    Start(2);
  }
  // The presence check alone: what it printed; present, whether the verb may run.
  std::string Check(std::string_view noun, std::string_view object = "") {
    g.NounWord = noun;
    g.ObjectWord = object;
    // Both numbers are cleared before either lookup, so FindObject does not run with a result of
    // the previous call still in g.
    g.NounNum = 0;
    g.ObjectNum = 0;
    g.NounNum = FindObject(g, noun);
    g.ObjectNum = FindObject(g, object);
    present = ObjectsArePresent(g, noun, object);
    return Output();
  }
  bool present = false;
};

// The noun is checked before the object, and the first one missing ends the check. The box passes,
// so BOX with LAMP complains about the lamp.
TEST_F(DispatcherTest, PresenceCheckRefusesKnownObjectsElsewhere) {
  struct Case {
    std::string_view noun, object, printed;
  };
  const Case cases[] = {
      {"LAMP", "", "What lamp?  There is no lamp here.\n"},
      {"COINS", "", "What coins?  There are no coins here.\n"},
      {"ELF", "", "What elf?  There is no elf here.\n"},
      {"BOX", "LAMP", "What lamp?  There is no lamp here.\n"},
      {"LAMP", "COINS", "What lamp?  There is no lamp here.\n"},  // one complaint only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noun);
    EXPECT_EQ(Check(c.noun, c.object), c.printed);
    EXPECT_FALSE(present);
  }
}

// DOOR is a noun in the cellar, yet it passes from the hall: door words are exempt from the check.
// Words that name no object at all pass too, so the answer is left to later code.
TEST_F(DispatcherTest, PresenceCheckLetsTheRestThrough) {
  for (auto [noun, object] :
       {std::pair{"BOX", ""}, {"DOOR", ""}, {"BOX", "DOORS"}, {"", ""}, {"WIDGET", "GADGET"}}) {
    SCOPED_TRACE(noun);
    EXPECT_EQ(Check(noun, object), "");
    EXPECT_TRUE(present);
  }
}

// Since the presence check lets the distant door through as an object, this reply has to come from
// a later step, and the box must stay closed.
TEST_F(DispatcherTest, UselessDoorAsTheObject) {
  EXPECT_EQ(Run("OPEN", "BOX", "WITH", "DOOR"),
            "To open the box with the door suddenly seems rather useless, so you decide not \n"
            "to after all.\n");
  EXPECT_FALSE(g.Noun(203).Open);
}

TEST_F(DispatcherTest, VerbsWithoutANounNeverAskForOne) {
  for (std::string_view verb :
       {"LOOK", "SCORE", "INVENTORY", "WAIT", "YELL", "HELP", "QUIT", "SAVE", "RESTORE", "VERBOSE",
        "BRIEF", "SCRIPT", "UNSCRIPT", "MAGIC_WORD", "INSTRUCTIONS", "ATTACK", "FIRE"}) {
    SCOPED_TRACE(verb);
    std::string out;
    // No input is queued, so a verb that asks something ends in EndOfInput. What it printed before
    // that is still collected and checked.
    try {
      out = Run(verb);
    } catch (const EndOfInput&) {  // the verbs that ask a question
      out = Output();
    }
    EXPECT_EQ(out.find("You need to specify a noun."), std::string::npos);
    EXPECT_EQ(out.find("Sorry, you can't do that"), std::string::npos);
  }
}

// The missing noun is reported before the missing handler: DUMMY_VERB1 alone asks for a noun, and
// only with BOX is it refused. An empty verb prints nothing.
TEST_F(DispatcherTest, VerbsWithoutAHandler) {
  struct Case {
    std::string_view verb, noun, printed;
  };
  const Case cases[] = {
      {"GET", "", "You need to specify a noun.\n"},
      {"LIST", "", "You need to specify a noun.\n"},
      {"DUMMY_VERB1", "", "You need to specify a noun.\n"},
      {"DUMMY_VERB1", "BOX", "Sorry, you can't do that....\n"},
      {"SHOW", "BOX", "Sorry, you can't do that....\n"},
      {"LIST", "BOX", "Sorry, you can't do that....\n"},
      {"", "BOX", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.verb, c.noun), c.printed) << c.verb;
}

TEST_F(DispatcherTest, ShowScoreAndShowExitsAreTheirVerbs) {
  // Adds direction 1, north, to the existing direction 10, down, so the list shows two exits in
  // order of their numbers.
  Connect(2, 1, 3);
  EXPECT_EQ(Run("SHOW", "SCORE"), Run("SCORE"));
  EXPECT_EQ(Run("SHOW", "EXITS"), "Obvious directions: north down \n");
  EXPECT_EQ(Run("LIST", "EXITS"), "Obvious directions: north down \n");
}

TEST_F(DispatcherTest, VerboseAndBrief) {
  EXPECT_EQ(Run("BRIEF"), "Minimum verbiage.\n");
  EXPECT_FALSE(g.Verbose);
  EXPECT_EQ(Run("VERBOSE"), "Maximum verbosity.\n");
  EXPECT_TRUE(g.Verbose);
}

// The box is in the room, so only the light can cause the refusal. A need of 1 gives the pitch
// black text and 200 the other one.
TEST_F(DispatcherTest, ExamineInTheDark) {
  g.EditRoom(2).LightNeeded = 1;
  DoStandardVerb(g, "EXAMINE", "BOX", "", "");
  DoStandardVerb(g, "EX", "BOX", "", "");
  g.EditRoom(2).LightNeeded = 200;
  DoStandardVerb(g, "EXAMINE", "BOX", "", "");
  EXPECT_EQ(Output(),
            "It is pitch black.  You can't examine anything, not even your hands.\n"
            "It is pitch black.  You can't examine anything, not even your hands.\n"
            "For some reason, you can't see or examine anything here.\n");
}

// The marker line is itself printed and ends the text. A file without a marker is printed to its
// end.
TEST_F(DispatcherTest, InstructionsPrintUpToTheMarkerAndCostNoTurn) {
  dir.Write("TEST.INS", "How to play.\r\n\r\n--- END OF FILE ---\r\nNot shown.\r\n");
  g.TurnCount = 7;
  g.Minute = 30;
  EXPECT_EQ(Run("INSTRUCTIONS"), "How to play.\n \n--- END OF FILE ---\n");
  EXPECT_EQ(g.TurnCount, 7);
  EXPECT_EQ(g.Minute, 30);
  dir.Write("TEST.INS", "Only line.\n");
  EXPECT_EQ(Run("INSTRUCTIONS"), "Only line.\n");
}

TEST_F(DispatcherTest, MissingInstructionsAreSilent) {
  g.TurnCount = 7;
  EXPECT_EQ(Run("INSTRUCTIONS"), "");
  EXPECT_EQ(g.TurnCount, 7);
}

TEST_F(DispatcherTest, MagicWord) {
  const std::string refused = "That doesn't work here!\n";
  EXPECT_EQ(Run("MAGIC_WORD"), refused);
  g.EditRoom(2).KeyDestination = 3;
  // The box lies in the hall but is not carried, and the word is refused. With KeyNoun 0 no noun
  // is required.
  g.EditRoom(2).KeyNoun = 203;
  EXPECT_EQ(Run("MAGIC_WORD"), refused);
  EXPECT_EQ(g.PlayerRoom, 2);
  g.EditRoom(2).KeyNoun = 0;
  for (int nowhere : {-3, 150}) {  // not a room: no special action either
    g.EditRoom(2).KeyDestination = static_cast<std::int16_t>(nowhere);
    EXPECT_EQ(Run("MAGIC_WORD"), refused);
    EXPECT_EQ(g.PlayerRoom, 2);
  }
  g.EditRoom(2).KeyDestination = 3;
  g.EditRoom(3).Visited = true;
  g.Verbose = false;
  EXPECT_EQ(Run("MAGIC_WORD"),
            "Cellar\nSorry, I can't describe that.\n  A LAMP.\n  A COINS.\n  A DOOR.\n  A ELF is "
            "here.\n");
  EXPECT_EQ(g.PlayerRoom, 3);
}

// The two verbs are compared with each other, not with a fixed text. The hat is put back on in
// between so that both start from the same state.
TEST_F(DispatcherTest, RemoveIsDrop) {
  AddNoun(204, "HAT", LOC_WORN).Wearable = true;
  const std::string removed = Run("REMOVE", "HAT");
  const int removedAt = g.Noun(204).Location;
  Place(204, LOC_WORN);
  EXPECT_EQ(Run("DROP", "HAT"), removed);
  EXPECT_EQ(g.Noun(204).Location, removedAt);
  EXPECT_NE(removedAt, LOC_WORN);
}

}  // namespace
}  // namespace plove
