// The author's debug commands: their dialogues, their effects, and the
// numbers they refuse.
#include "flow/debug.h"

#include <string>

#include "support/game_fixture.h"

namespace plove::testing {
namespace {

class DebugCommandTest : public GameFixture {
 protected:
  // The nouns cover the kinds of place LISTNOUNS has to describe: a room, carried, worn, nowhere,
  // inside another noun, held by a creature, and 777, which is none of these. Their numbers give
  // the range 200 to 206 that the prompts show.
  DebugCommandTest() {
    AddRoom(2, "Hall");
    AddRoom(3, "Cellar");
    AddNoun(200, "LAMP", 2).Adjective = "BRASS";
    AddNoun(201, "BOX", LOC_CARRIED);
    AddNoun(202, "COIN", 201);
    AddNoun(203, "RING", LOC_WORN);
    AddNoun(204, "NOTE", LOC_NOWHERE);
    AddNoun(205, "GEM", 300);
    AddNoun(206, "DUST", 777);
    AddCreature(300, "TROLL", 3).Adjective = "GREEN";
    Start(2);
    g.Flags[0] = true;
  }
  // Runs a debug command with typed answers; returns what it printed.
  std::string Debug(std::string_view command, std::initializer_list<std::string_view> typed = {}) {
    // The answers are queued before the command starts, as it reads them while it runs. There must
    // be one for each question it will get to.
    for (std::string_view line : typed) screen.TypeLine(line);
    RunDebugCommand(g, command);
    return Output();
  }
};

TEST_F(DebugCommandTest, KnowsItsSevenCommands) {
  for (std::string_view c : {"GETNOUN", "MOVENOUN", "MOVECREATURE", "MOVEPLAYER", "LISTROOMS",
                             "LISTNOUNS", "LISTCREATURES"})
    EXPECT_TRUE(IsDebugCommand(c)) << c;
  // Only the exact word counts: a missing letter, lower case or a trailing blank is enough to be
  // refused.
  for (std::string_view c : {"VOQ", "LISTROOM", "getnoun", "GETNOUN "})
    EXPECT_FALSE(IsDebugCommand(c)) << c;
}

TEST_F(DebugCommandTest, GetNounCarriesIt) {
  EXPECT_EQ(Debug("GETNOUN", {"200"}),
            " \nWhat NOUN would you like to get?\n"
            "Enter the NOUN number (200 to 206): 200\n \n \n");
  EXPECT_EQ(g.Noun(200).Location, LOC_CARRIED);
  // The BOX was carried from the start, so the LAMP makes two; the worn RING is not counted.
  EXPECT_EQ(g.CarriedCount, 2);
  EXPECT_EQ(g.Room(2).ContentsCount, 0);
}

TEST_F(DebugCommandTest, MoveNounAndCreatureAskForTheRoom) {
  EXPECT_EQ(Debug("MOVENOUN", {"201", "3"}),
            " \nWhat NOUN would you like to move?\n"
            "Enter the NOUN number (200 to 206): 201\n \n"
            "What ROOM would you like to move the NOUN to?\n"
            "Enter the ROOM number (2 to 3): 3\n \n");
  EXPECT_EQ(g.Noun(201).Location, 3);
  // The count is 1 although the TROLL is in the Cellar too and the COIN came along inside the BOX:
  // neither adds to the room's contents.
  EXPECT_EQ(g.Room(3).ContentsCount, 1);
  // Blanks around a number are accepted but echoed as typed, hence the two blanks before 300 in
  // the expected text. Output holds only what this second command printed.
  EXPECT_EQ(Debug("MOVECREATURE", {" 300 ", "2"}),
            " \nWhat CREATURE would you like to move?\n"
            "Enter the CREATURE number (300 to 300):  300 \n \n"
            "What ROOM would you like to move the CREATURE to?\n"
            "Enter the ROOM number (2 to 3): 2\n \n");
  EXPECT_EQ(g.Creature(300).Location, 2);
}

TEST_F(DebugCommandTest, MovePlayerLeavesFollowersBehind) {
  // The creature starts beside the player and is set to follow, so an ordinary move might take it
  // along; the debug move must not.
  g.EditCreature(300).Location = 2;
  g.EditCreature(300).FollowsPlayer = true;
  EXPECT_EQ(Debug("MOVEPLAYER", {"3"}),
            " \nWhat ROOM would you like to move the PLAYER to?\n"
            "Enter the ROOM number (2 to 3): 3\n \n");
  EXPECT_EQ(g.PlayerRoom, 3);
  EXPECT_EQ(g.Creature(300).Location, 2);
}

TEST_F(DebugCommandTest, NumbersOfTheWrongKindAreRefused) {
  struct Case {
    const char* command;
    std::initializer_list<std::string_view> typed;
    const char* refusal;
  };
  // The numbers sit just outside the ranges (199, 301, rooms 1 and 4), belong to another kind (300
  // as a noun, 200 as a room) or do not fit 16 bits (70000). A name and an empty line are refused
  // in the same way.
  for (const Case& c : {Case{"GETNOUN", {"300"}, "That is not a NOUN number."},
                        Case{"GETNOUN", {"lamp"}, "That is not a NOUN number."},
                        Case{"GETNOUN", {"70000"}, "That is not a NOUN number."},
                        Case{"MOVENOUN", {"199"}, "That is not a NOUN number."},
                        Case{"MOVENOUN", {"200", "1"}, "That is not a ROOM number."},
                        Case{"MOVECREATURE", {"301"}, "That is not a CREATURE number."},
                        Case{"MOVECREATURE", {"300", "4"}, "That is not a ROOM number."},
                        Case{"MOVEPLAYER", {""}, "That is not a ROOM number."},
                        Case{"MOVEPLAYER", {"200"}, "That is not a ROOM number."}}) {
    const std::string out = Debug(c.command, c.typed);
    EXPECT_NE(out.find(c.refusal), std::string::npos) << c.command << ": " << out;
    // Answers left unread would be taken by the next case's prompts. A refused first number also
    // ends the command: MOVENOUN with 199 has no room number typed for it.
    EXPECT_EQ(screen.KeysLeft(), 0u) << c.command;
  }
  // Checked after all the refusals together: even a valid noun or creature stays put when the room
  // number is bad.
  EXPECT_EQ(g.PlayerRoom, 2);
  EXPECT_EQ(g.Noun(200).Location, 2);
  EXPECT_EQ(g.Creature(300).Location, 3);
}

TEST_F(DebugCommandTest, ListsShowNumbersNamesAndWhereabouts) {
  EXPECT_EQ(Debug("LISTROOMS"), " \n#2: Hall\n#3: Cellar\n \n");
  // A noun without an adjective is listed with two blanks before its name, both on its own line
  // and as the container in "(  BOX)". The number shown is the raw Location, so carried appears as
  // 1 and worn as 1000.
  EXPECT_EQ(Debug("LISTNOUNS"),
            " \n"
            "#200: BRASS LAMP -- Located at 2 (Hall)\n"
            "#201:   BOX -- Located at 1 (Player carrying it)\n"
            "#202:   COIN -- Located at 201 (  BOX)\n"
            "#203:   RING -- Located at 1000 (Player wearing it)\n"
            "#204:   NOTE -- Located at 0 (NoWhere)\n"
            "#205:   GEM -- Located at 300 (GREEN TROLL)\n"
            "#206:   DUST -- Located at 777 (Undefined!)\n"
            " \n");
  EXPECT_EQ(Debug("LISTCREATURES"), " \n#300: GREEN TROLL -- Located at 3 (Cellar)\n \n");
}

}  // namespace
}  // namespace plove::testing
