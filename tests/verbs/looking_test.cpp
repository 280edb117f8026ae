/*
 * Checks what the player is shown: room descriptions, nested contents, creatures, exits, and the
 * answers to EXAMINE and READ. Tests that use Run also see what follows the handler, such as the
 * room text after a move or the darkness line that ends a command. Others call the listing and
 * describing functions directly and read their text alone. Brief or full text depends on which
 * rooms were visited before, so the order of moves within a test matters.
 */
#include "verbs/looking.h"

#include <gtest/gtest.h>

#include "verbs/command_fixture.h"

namespace plove {
namespace {

using testing::CommandFixture;

// Hall (2) with a lamp; north of it the Garden (3) with its own text.
class LookingTest : public CommandFixture {
 protected:
  void SetUp() override {
    WriteTexts({"A grand hall.", "Flowers everywhere."});
    AddRoom(2, "Hall");
    AddRoom(3, "Garden");
    Connect(2, 1, 3);
    g.RoomDescr[2] = {1, 1};
    g.RoomDescr[3] = {2, 1};
    AddNoun(200, "LAMP", 3).ShortDescr = "A lamp.";
    Start(2);
  }
};

TEST_F(LookingTest, BriefGivesTheFullTextOnlyOnTheFirstVisit) {
  g.Verbose = false;
  const std::string full = "Garden\nFlowers everywhere.\n  A lamp.\n";
  EXPECT_EQ(Run("NORTH"), full);
  EXPECT_EQ(Run("WAIT"), "Time passes...\n");
  EXPECT_EQ(Run("SOUTH"), "Hall\n");
  EXPECT_EQ(Run("NORTH"), "Garden\n  A lamp.\n");
  EXPECT_EQ(Run("LOOK"), full);
  // With Verbose on, a room already visited gets its full text again on entry.
  g.Verbose = true;
  Run("SOUTH");
  EXPECT_EQ(Run("NORTH"), full);
}

TEST_F(LookingTest, BlockedMoveDescribesTheRoomAgain) {
  g.Verbose = false;
  AddCreature(300, "TROLL", 3).Hostile = true;
  g.EditCreature(300).ShortDescr = "A troll.";
  const std::string blocked = "The troll blocks your way and will not let you leave!\n";
  const std::string full = "Garden\nFlowers everywhere.\n  A lamp.\n  A troll.\n";
  Run("NORTH");
  // Still the first visit: the full description again.
  EXPECT_EQ(Run("SOUTH"), blocked + full);
  // With the flag cleared, the first description counts as over, so the same blocked move now
  // gives the brief form.
  g.FirstVisitDescribed = false;
  EXPECT_EQ(Run("SOUTH"), blocked + "Garden\n  A lamp.\n  A troll.\n");
}

TEST_F(LookingTest, DarknessEndsEveryCommandAndStillMarksTheRoomVisited) {
  // The value 1 gives the pitch-black line, while a noun number gives the milder one. The torch
  // lies in the Garden, so the Hall stays dark.
  g.EditRoom(3).LightNeeded = 1;
  g.EditRoom(2).LightNeeded = 201;  // needs the torch
  AddNoun(201, "TORCH", 3);
  // Cleared so that the check below can pass only if the command given in the dark marks the room
  // itself.
  g.EditRoom(2).Visited = false;
  const std::string dim = "For some reason, you can't see anything here.\n";
  const std::string black = "It is pitch black. You can't see anything, not even your hands.\n";
  EXPECT_EQ(Run("WAIT"), "Time passes...\n" + dim);
  EXPECT_TRUE(g.Room(2).Visited);
  EXPECT_EQ(Run("NORTH"), black);
  EXPECT_EQ(Run("LOOK"), black);
  EXPECT_EQ(Run("UP"), "You can't go up from here.\n \n" + black);
}

TEST_F(LookingTest, ListsNestedContentsWithPositionsAndWithoutTheInvisible) {
  AddRoom(4, "Study");
  NounRecord& box = AddNoun(201, "BOX", 4);
  box.ShortDescr = "A small box";
  box.Position = "near the table";
  box.Open = true;
  AddNoun(202, "KEY", 201).ShortDescr = "A brass key";
  NounRecord& bag = AddNoun(203, "BAG", 201);
  bag.ShortDescr = "A bag";
  bag.Position = "under it";  // not shown inside a container
  bag.Open = true;
  AddNoun(204, "COIN", 203).ShortDescr = "A coin";
  NounRecord& ghost = AddNoun(205, "GHOST", 4);
  ghost.ShortDescr = "  invisible-ish";  // FirstWord takes the hyphen along: shown
  NounRecord& hidden = AddNoun(206, "CHEST", 4);
  hidden.ShortDescr = " Invisible chest";
  hidden.Open = true;
  AddNoun(207, "GEM", 206).ShortDescr = "A gem";
  NounRecord& closed = AddNoun(208, "CASE", 4);
  closed.ShortDescr = "A case";
  AddNoun(209, "PEN", 208).ShortDescr = "A pen";
  // Level 1 indents by two spaces and each level of nesting adds two, so the coin, two containers
  // down, gets six. The ghost's four are two of indentation plus two from its own text. The
  // chest's first word is "Invisible", which hides the gem inside it as well, and the closed case
  // keeps the pen out of the list.
  ListContents(g, 4, 1);
  EXPECT_EQ(Output(),
            "  A small box (near the table)\n"
            "    A brass key (in the box)\n"
            "    A bag (in the box)\n"
            "      A coin (in the bag)\n"
            "    invisible-ish\n"
            "  A case\n");
}

TEST_F(LookingTest, IndentationStopsAtAWordsLength) {
  AddRoom(4, "Study");
  AddNoun(201, "PEN", 4).ShortDescr = "A pen";
  // At two spaces a level, level 12 would give 24, but the indentation is held at 22. The place
  // name follows in brackets, as it does for things in a container.
  ListContents(g, 4, 12);
  EXPECT_EQ(Output(), std::string(22, ' ') + "A pen (in the study)\n");
}

TEST_F(LookingTest, ABoxInsideItselfIsListedToAFiniteDepth) {
  // The box is its own location, so following contents without a depth limit would never end. The
  // size check leaves the exact depth open.
  NounRecord& box = AddNoun(201, "BOX", 201);
  box.Open = true;
  ListContents(g, 201, 2);
  const std::string out = Output();
  EXPECT_FALSE(out.empty());
  EXPECT_LT(out.size(), 100000u);
}

TEST_F(LookingTest, CreaturesAreHiddenOnlyByAWholeInvisibleLine) {
  AddCreature(300, "MAN", 2).ShortDescr = "Invisible man";
  // Hidden because nothing but the word is left once the spaces are ignored. "Invisible man" has
  // more to it and is listed, unlike a noun whose text starts that way.
  AddCreature(301, "SPIRIT", 2).ShortDescr = "  Invisible ";
  AddCreature(302, "ELF", 2).ShortDescr = "An elf.";
  AddCreature(303, "ORC", 3).ShortDescr = "An orc.";
  ListCreatures(g, 2);
  EXPECT_EQ(Output(), "  Invisible man\n  An elf.\n");
}

TEST_F(LookingTest, ExitsInTheirFixedOrder) {
  struct Case {
    std::array<std::int16_t, 12> exits;
    std::string_view printed;
  };
  // Array slots follow the direction numbers, so slot 0 is north and slot 8 is up, whereas the
  // printed order goes round the compass first. 1005 is an exit that gives a message, so it is not
  // listed.
  const Case cases[] = {
      {{3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}, "Obvious directions: north up \n"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Obvious directions: NONE\n"},
      {{1005, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Obvious directions: NONE\n"},  // 4 > MaxRoom
      {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
       "Obvious directions: north northwest west southwest south southeast east northeast up "
       "down enter exit \n"},
  };
  for (const Case& c : cases) {
    g.EditRoom(2).Exits = c.exits;
    ListExits(g, 2);
    const std::string out = Output();
    // The long list wraps; join it again to compare.
    std::string joined;
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (out[i] == '\n' && i + 1 < out.size()) continue;
      joined += out[i];
    }
    EXPECT_EQ(joined, c.printed);
  }
  g.EditRoom(2).LightNeeded = 1;
  EXPECT_EQ(Run("LIST", "EXITS"), "It is too dark to see any exits\n" +
                                      std::string("It is pitch black. You can't see anything, "
                                                  "not even your hands.\n"));
}

TEST_F(LookingTest, ExamineAnswers) {
  AddNoun(201, "BOOK", 1).ShortDescr = "A red book.";
  AddNoun(202, "DOOR", 3).ShortDescr = "An oak door.";
  AddCreature(300, "ELF", 2).ShortDescr = "A tall elf.";
  AddCreature(301, "ORC", 3);
  struct Case {
    std::string_view noun;
    std::string_view printed;
  };
  // The DOOR noun lies in room 3, so EXAMINE DOOR gets the general answer about doors instead of
  // that noun's text.
  const Case cases[] = {
      {"BOOK", "A red book.\n"},
      {"ELF", "A tall elf.\n"},
      {"ORC", "What orc?  There is no orc here.\n"},  // the presence check answers first
      {"DOOR", "The doors here all look pretty much like doors.\n"},
      {"DOORS", "I see no doors here.\n"},
      {"ALL", "You can't use \"all\" in that manner.\n"},
      {"WIDGET", "I see no widget here.\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run("EXAMINE", c.noun), c.printed) << c.noun;
  g.EditRoom(2).LockedDoor = true;
  EXPECT_EQ(Run("EX", "DOOR"), "It looks like a solid, locked door.\n");
  Place(202, 2);  // a door lying here is examined like any noun
  EXPECT_EQ(Run("EX", "DOOR"), "An oak door.\n");
}

TEST_F(LookingTest, ExamineOfACreatureElsewhere) {
  AddCreature(300, "ELF", 3);
  g.NounWord = "ELF";
  g.NounNum = 300;
  // Called directly because under Run the presence check answers first, and the handler's own
  // reply would not be seen.
  ExamineObject(g, "elf");
  EXPECT_EQ(Output(), "The elf isn't here.\n");
}

TEST_F(LookingTest, ExamineLooksIntoOpenContainersOnly) {
  NounRecord& box = AddNoun(201, "BOX", 1);
  box.Open = true;
  box.ShortDescr = "A box.";
  AddNoun(202, "RING", 201).ShortDescr = "A gold ring.";
  EXPECT_EQ(Run("EXAMINE", "RING"), "A gold ring.\n");
  EXPECT_EQ(Run("EXAMINE", "BOX"), "A box.\n    A gold ring. (in the box)\n");
  // Closing the box puts the ring out of reach, so it is reported as not here although its
  // location is unchanged.
  box.Open = false;
  EXPECT_EQ(Run("EXAMINE", "RING"), "What ring?  There is no ring here.\n");
}

TEST_F(LookingTest, ReadAnswers) {
  WriteTexts({"Chapter one.", "It was a dark night."});
  NounRecord& book = AddNoun(201, "BOOK", 2);
  book.ShortDescr = "A book.";
  book.Readable = true;
  g.ReadText[1] = {1, 2};
  AddNoun(202, "STONE", 2).ShortDescr = "A plain stone.";
  AddNoun(203, "SCROLLS", 3).Plural = true;
  AddCreature(300, "ELF", 2).ShortDescr = "A tall elf.";
  g.EditRoom(2).LightNeeded = 1;  // READ works in the dark
  const std::string dark = "It is pitch black. You can't see anything, not even your hands.\n";
  EXPECT_EQ(Run("READ", "BOOK"), "Chapter one.\nIt was a dark night.\n" + dark);
  EXPECT_EQ(Run("READ", "STONE"),
            "It is somewhat difficult to read the stone...let me try to describe it:\n"
            "A plain stone.\n" +
                dark);
  EXPECT_EQ(Run("READ", "ELF"),
            "It is somewhat difficult to read the elf...let me try to describe it:\n"
            "A tall elf.\n" +
                dark);
  ReadObject(g, "SCROLLS");
  EXPECT_EQ(Output(), "The scrolls are not here -- which makes them difficult to read.\n");
  ReadObject(g, "ALL");
  EXPECT_EQ(Output(), "You can't use \"all\" in that manner.\n");
}

}  // namespace
}  // namespace plove
