#include "console/colours.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/window.h"
#include "flow/main_loop.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;
using testing::TempDir;

class ColourTest : public GameFixture {
 protected:
  ColourTest() : GameFixture(false) {}
  void SetUp() override {
    g.SaveDir = dir.Path();
    AddRoom(2, "Hall");
    Start(2);
  }
  void Press(std::initializer_list<int> scanCodes, int times = 1) {
    for (int i = 0; i < times; ++i) {
      for (int s : scanCodes) screen.TypeExtended(s);
    }
  }
  TempDir dir;
};

TEST_F(ColourTest, DefaultsWithoutAFile) {
  g.Palette.NormalFore = 3;
  LoadColours(g);
  const Colours& p = g.Palette;
  EXPECT_EQ(NormalColour(g), (Colour{7, 0}));
  EXPECT_EQ(HighlightColour(g), (Colour{15, 0}));
  EXPECT_EQ(StatusColour(g), (Colour{0, 7}));
  EXPECT_EQ(p.NormalFore, 7);
}

TEST_F(ColourTest, ShortOrBadFilesKeepTheDefaultsForWhatIsMissing) {
  struct Case {
    std::string_view file;
    Colours expected;
  };
  const Case cases[] = {
      {"20\r\n", {20, 0, 15, 0, 0, 7}},
      {"1\r\nblue\r\n3\r\n", {1, 0, 3, 0, 0, 7}},
      {"  9 light blue\r\n-1\r\n300\r\n\r\n4\r\n5\r\n6\r\n", {9, 255, 44, 0, 4, 5}},
      {"", {7, 0, 15, 0, 0, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dir.Write("TEST.CLR", c.file);
    LoadColours(g);
    const Colours& p = g.Palette;
    const Colours& e = c.expected;
    EXPECT_EQ(std::vector<int>({p.NormalFore, p.NormalBack, p.HighlightFore, p.HighlightBack,
                                p.StatusFore, p.StatusBack}),
              std::vector<int>({e.NormalFore, e.NormalBack, e.HighlightFore, e.HighlightBack,
                                e.StatusFore, e.StatusBack}));
  }
}

TEST_F(ColourTest, FunctionKeysCycleEachColourRoundItsRange) {
  Press({scan::kF2}, 8);
  Press({scan::kF1, scan::kF3, scan::kF5}, 16);
  Press({scan::kF4, scan::kF6}, 8);
  screen.TypeKeys("xy");  // ordinary keys mean nothing here
  Press({scan::kF1, scan::kF8});
  ColourMenu(g);
  const Colours defaults;
  EXPECT_EQ(g.Palette.StatusFore, 1);
  EXPECT_EQ(g.Palette.StatusBack, defaults.StatusBack);
  EXPECT_EQ(g.Palette.NormalFore, defaults.NormalFore);
  EXPECT_EQ(g.Palette.NormalBack, defaults.NormalBack);
  EXPECT_EQ(g.Palette.HighlightFore, defaults.HighlightFore);
  EXPECT_EQ(g.Palette.HighlightBack, defaults.HighlightBack);
  EXPECT_FALSE(dir.Exists("TEST.CLR"));  // F8 writes nothing
}

TEST_F(ColourTest, MenuScreenAndSamples) {
  Press({scan::kF3, scan::kF8});
  ColourMenu(g);
  EXPECT_EQ(screen.RowText(2), std::string(29, ' ') + "Color Selection Menu");
  EXPECT_EQ(screen.RowText(10),
            "    F4: Normal Text Background        F8: Quit without saving changes");
  EXPECT_EQ(screen.RowText(13), std::string(29, ' ') + " Status Line");
  EXPECT_EQ(screen.RowText(17), std::string(29, ' ') + " Highlighted Text");
  EXPECT_EQ(screen.ColourAt(30, 13), StatusColour(g));
  EXPECT_EQ(screen.ColourAt(30, 15), (Colour{8, 0}));  // the sample after F3
  EXPECT_EQ(screen.ColourAt(30, 17), HighlightColour(g));
  std::string out = Output();
  EXPECT_NE(out.find("Use function keys F1 - F8 to change/save colors:\n"), std::string::npos);
  EXPECT_EQ(out.find("Normal Text \n"), std::string::npos);  // samples are not text output
}

TEST_F(ColourTest, SavedColoursComeBackAtTheNextLoad) {
  Press({scan::kF1, scan::kF4, scan::kF7});
  ColourMenu(g);
  EXPECT_EQ(dir.Read("TEST.CLR"), "7\n1\n15\n0\n1\n7\n");
  g.Palette = Colours{};
  LoadColours(g);
  EXPECT_EQ(g.Palette.StatusFore, 1);
  EXPECT_EQ(g.Palette.NormalBack, 1);
}

TEST_F(ColourTest, AFileThatCannotBeWrittenIsReportedAndTheMenuStays) {
  g.SaveDir = dir.File("missing");
  Press({scan::kF1, scan::kF7, scan::kF8});
  ColourMenu(g);
  EXPECT_NE(Output().find("Sorry, the colors could not be saved.\n"), std::string::npos);
  EXPECT_EQ(screen.KeysLeft(), 0u);
  EXPECT_EQ(g.Palette.StatusFore, 1);  // in force for the rest of the game
}

// A colour file is the game's own: one read through a link, a FIFO (the
// alarm fails a read that would wait for a writer) or one longer than six
// lines can be is not the colour file, and the defaults stay. F7 keeps
// the link's target as it was.
TEST_F(ColourTest, OnlyAnOrdinaryFileOfItsOwnIsTheColourFile) {
  dir.Write("theirs", "4\n4\n4\n4\n4\n4\n");
  const std::string file = dir.File("TEST.CLR");
  ASSERT_EQ(::symlink("theirs", file.c_str()), 0);
  LoadColours(g);
  EXPECT_EQ(g.Palette.NormalFore, 7);
  EXPECT_FALSE(screen.ColoursChosen());
  Press({scan::kF1, scan::kF7, scan::kF8});
  ColourMenu(g);
  EXPECT_NE(Output().find("Sorry, the colors could not be saved.\n"), std::string::npos);
  EXPECT_EQ(dir.Read("theirs"), "4\n4\n4\n4\n4\n4\n");
  ASSERT_EQ(std::remove(file.c_str()), 0);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  ::alarm(20);
  LoadColours(g);
  ::alarm(0);
  EXPECT_EQ(g.Palette.StatusFore, 0);
  ASSERT_EQ(std::remove(file.c_str()), 0);
  dir.Write("TEST.CLR", "4\n4\n4\n4\n4\n4\n" + std::string(2000, '\n'));
  LoadColours(g);
  EXPECT_EQ(g.Palette.NormalFore, 7);
}

// A keyboard or terminal without F8 (or one whose F8 the desktop takes)
// must still let the player out.
TEST_F(ColourTest, EscapeLeavesAsF8Does) {
  Press({scan::kF1});
  screen.TypeKeys("\x1b");
  Press({scan::kF2});  // not read: the menu has gone
  ColourMenu(g);
  EXPECT_EQ(screen.KeysLeft(), 2u);
  EXPECT_EQ(g.Palette.StatusFore, 1);  // in force, as after F8
  EXPECT_FALSE(dir.Exists("TEST.CLR"));
}

// The front end is told whether the colours are the game's or the
// player's choice, or still the defaults (which NO_COLOR leaves to the
// terminal).
TEST_F(ColourTest, TheFrontEndKnowsWhenColoursAreChosen) {
  LoadColours(g);
  EXPECT_FALSE(screen.ColoursChosen());
  Press({scan::kF8});
  ColourMenu(g);
  EXPECT_FALSE(screen.ColoursChosen());  // looking changes nothing
  Press({scan::kF3, scan::kF8});
  ColourMenu(g);
  EXPECT_TRUE(screen.ColoursChosen());
  LoadColours(g);  // a restart without a colour file
  EXPECT_FALSE(screen.ColoursChosen());
  dir.Write("TEST.CLR", "7\n0\n15\n0\n0\n7\n");
  LoadColours(g);
  EXPECT_TRUE(screen.ColoursChosen());
}

TEST_F(ColourTest, AStartOnAScreenReadsTheColourFile) {
  dir.Write("TEST.CLR", "7\n1\n15\n0\n1\n7\n");
  StartColours(g);
  EXPECT_EQ(g.Palette.NormalBack, 1);
  EXPECT_TRUE(screen.ColoursChosen());
}

class PlainColourTest : public GameFixture {
 protected:
  void SetUp() override {
    g.SaveDir = dir.Path();
    AddRoom(2, "Hall");
    Start(2);
  }
  TempDir dir;
};

// A plain front end shows no colours: its start leaves the colour file
// unread, and the COLOR menu reads it before changing or saving any.
TEST_F(PlainColourTest, AStartLeavesTheColourFileToTheMenu) {
  dir.Write("TEST.CLR", "7\n1\n15\n0\n1\n7\n");
  g.Palette.NormalBack = 5;  // what a game before a RESTART had chosen
  StartColours(g);
  EXPECT_EQ(g.Palette.NormalBack, 0);
  screen.TypeExtended(scan::kF3);
  screen.TypeExtended(scan::kF7);
  ColourMenu(g);
  EXPECT_EQ(dir.Read("TEST.CLR"), "8\n1\n15\n0\n1\n7\n");
  screen.TypeExtended(scan::kF3);
  screen.TypeExtended(scan::kF8);
  ColourMenu(g);  // a second visit starts from the colours in force
  EXPECT_EQ(g.Palette.NormalFore, 9);
}

TEST_F(ColourTest, MenuEndsWhenInputEnds) {
  EXPECT_THROW(ColourMenu(g), EndOfInput);
}

TEST_F(ColourTest, ColorKeywordCostsNoTurnAndShowsTheRoomAgain) {
  screen.TypeLine("color");
  Press({scan::kF3, scan::kF8});
  PlayTypedLine(g);
  EXPECT_EQ(g.Palette.NormalFore, 8);
  EXPECT_EQ(g.TurnCount, 0);
  EXPECT_EQ(g.TextColour, NormalColour(g));
  // The whole screen is cleared and the room described from its top row;
  // the next status line takes that row back.
  EXPECT_EQ(screen.RowText(1), "Hall");
}

}  // namespace
}  // namespace plove
