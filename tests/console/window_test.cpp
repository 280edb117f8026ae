#include "console/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

class WindowTest : public GameFixture {};

// A screen that pauses, for the "[More]" tests.
class PagedWindowTest : public GameFixture {
 protected:
  PagedWindowTest() : GameFixture(false) { SelectTextWindow(g); }
};

std::string Words(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += (i ? " word" : "word") + std::to_string(i % 10);
  return s;
}

TEST_F(WindowTest, WrapsLongParagraphsAtTheLastBlankBeforeColumn79) {
  std::string text = Words(40);  // 40 words of 5 characters: 239 characters
  g.OutLine = text;
  PrintLine(g);
  std::string out = Output();
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; start < out.size(); start = end + 1) {
    end = out.find('\n', start);
    lines.push_back(out.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 4u);
  std::string rebuilt;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 79u);
    if (i + 1 < lines.size()) {
      EXPECT_EQ(lines[i].back(), ' ');  // broken at a blank
    }
    rebuilt += lines[i];
  }
  EXPECT_EQ(rebuilt, text);
}

TEST_F(WindowTest, LineLengthLimits) {
  g.OutLine = std::string(70, 'a') + " " + std::string(8, 'b');  // 79 characters: one line
  PrintLine(g);
  EXPECT_EQ(Output(), std::string(70, 'a') + " bbbbbbbb\n");
  g.OutLine = std::string(70, 'a') + " " + std::string(9, 'b');  // 80: broken after the blank
  PrintLine(g);
  EXPECT_EQ(Output(), std::string(70, 'a') + " \n" + std::string(9, 'b') + "\n");
}

TEST_F(WindowTest, ContinuationDropsLeadingBlanksAndABlankRemainderPrintsNothing) {
  g.OutLine = std::string(78, 'a') + "    bb";
  PrintLine(g);
  EXPECT_EQ(Output(), std::string(78, 'a') + " \nbb\n");
  g.OutLine = std::string(78, 'a') + "      ";
  PrintLine(g);
  EXPECT_EQ(Output(), std::string(78, 'a') + " \n");
}

TEST_F(WindowTest, AWordLongerThanTheLineIsCutAtColumn79) {
  g.OutLine = std::string(100, 'x');
  PrintLine(g);
  EXPECT_EQ(Output(), std::string(79, 'x') + "\n" + std::string(21, 'x') + "\n");
}

TEST_F(WindowTest, BlankLineAndEmptyPromptWriteOneBlank) {
  BlankLine(g);
  g.OutLine.clear();
  PrintPrompt(g);
  EXPECT_EQ(Output(), " \n ");
}

TEST_F(WindowTest, BackslashesSwitchHighlightingAndShowAsBlanks) {
  PrintLine(g, {"the \\brass key\\ glows"});
  EXPECT_EQ(Output(), "the  brass key  glows\n");
  PrintLine(g, {"\\word\\"});  // the first backslash prints nothing
  EXPECT_EQ(Output(), "word \n");
  EXPECT_FALSE(g.HighlightOn);
  PrintLine(g, {"\\open"});  // an unclosed highlight stays on
  EXPECT_TRUE(g.HighlightOn);
}

TEST_F(PagedWindowTest, HighlightedTextUsesTheHighlightColours) {
  g.Palette.HighlightFore = 14;
  PrintPrompt(g, {"a\\b\\c"});
  EXPECT_EQ(screen.ColourAt(1, 2).fore, 7);
  EXPECT_EQ(screen.ColourAt(3, 2).fore, 14);  // b
  EXPECT_EQ(screen.ColourAt(2, 2).fore, 14);  // the blank of the opening backslash
  EXPECT_EQ(screen.ColourAt(4, 2).fore, 7);   // the closing one is in normal colours
  // The blank of an empty prompt is written in the colours highlighting asks for.
  g.HighlightOn = true;
  g.OutLine.clear();
  PrintPrompt(g);
  EXPECT_EQ(screen.ColourAt(6, 2).fore, 14);
}

TEST_F(PagedWindowTest, PausesBeforeTheTwentyThirdLineAndErasesThePrompt) {
  screen.TypeKeys("xy");
  for (int i = 1; i <= 22; ++i) PrintLine(g, {"line ", Num(i)});
  EXPECT_EQ(screen.KeysLeft(), 2u);
  PrintLine(g, {"line 23"});
  EXPECT_EQ(screen.KeysLeft(), 1u);
  EXPECT_EQ(screen.Transcript().find("[More] line 23\n") != std::string::npos, true);
  // The prompt vanished: line 23 was written where it stood, on the bottom
  // row, which the line end then scrolled up.
  EXPECT_EQ(screen.RowText(24), "line 23");
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(screen.RowText(row).find("[More]"), std::string::npos);
  for (int i = 24; i <= 45; ++i) PrintLine(g, {"line ", Num(i)});
  EXPECT_EQ(screen.KeysLeft(), 1u);
  PrintLine(g, {"line 46"});  // 23 lines after the pause
  EXPECT_EQ(screen.KeysLeft(), 0u);
}

TEST_F(PagedWindowTest, TheScriptGetsThePausePromptBeforeTheNextLine) {
  testing::TempDir dir;
  ASSERT_TRUE(g.Script.Open(dir.File("TEST.SCR")));
  g.ScriptOpen = true;
  screen.TypeKeys("x");
  for (int i = 1; i <= 23; ++i) PrintLine(g, {"line ", Num(i)});
  g.ScriptOpen = false;
  g.Script.Close();
  const std::string file = dir.Read("TEST.SCR");
  EXPECT_NE(file.find("line 22\n[More] line 23\n"), std::string::npos) << file;
}

TEST_F(WindowTest, PlainScreensNeverPause) {
  for (int i = 0; i < 60; ++i) PrintLine(g, {"x"});
  EXPECT_EQ(Output().find("[More]"), std::string::npos);
}

}  // namespace
}  // namespace plove
