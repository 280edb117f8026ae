#include "platform/terminal_console.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plove {
namespace {

// An extended key is two values, a 0 and then the scan code; the leading 2 is how many values
// count.
PcKeys Ext(int scanCode) {
  return PcKeys{2, {0, scanCode}};
}
PcKeys Key(int ch) {
  return PcKeys{1, {ch, 0}};
}

TEST(TerminalKeysTest, CursesKeysBecomePcKeys) {
  // Keypad corners such as KEY_A1 give the same keys as their named twins. An empty PcKeys means
  // the code yields no key at all.
  const std::vector<std::pair<int, PcKeys>> cases = {
      {KEY_UP, Ext(scan::kUp)},       {KEY_DOWN, Ext(scan::kDown)},  {KEY_LEFT, Ext(scan::kLeft)},
      {KEY_RIGHT, Ext(scan::kRight)}, {KEY_HOME, Ext(scan::kHome)},  {KEY_A1, Ext(scan::kHome)},
      {KEY_END, Ext(scan::kEnd)},     {KEY_C1, Ext(scan::kEnd)},     {KEY_PPAGE, Ext(scan::kPgUp)},
      {KEY_A3, Ext(scan::kPgUp)},     {KEY_NPAGE, Ext(scan::kPgDn)}, {KEY_C3, Ext(scan::kPgDn)},
      {KEY_IC, Ext(scan::kIns)},      {KEY_DC, Ext(scan::kDel)},     {KEY_F(1), Ext(scan::kF1)},
      {KEY_F(8), Ext(scan::kF8)},     {KEY_F(10), Ext(scan::kF10)},  {KEY_F(11), Ext(scan::kF11)},
      {KEY_F(12), Ext(scan::kF12)},   {KEY_ENTER, Key(13)},          {KEY_BACKSPACE, Key(8)},
      {KEY_F(13), PcKeys{}},          {KEY_MOUSE, PcKeys{}},
  };
  for (const auto& [code, keys] : cases) EXPECT_EQ(PcKeysOfCursesKey(code), keys) << code;
}

TEST(TerminalKeysTest, KeypadSequencesGiveTheTwelveMovementKeys) {
  auto keysOf = [](std::string_view sequence) {
    for (const auto& k : KeypadSequences()) {
      if (k.sequence == sequence) return k.keys;
    }
    // An unlisted sequence gives empty keys, which match no case below, so a missing entry fails
    // the test.
    return PcKeys{};
  };
  const std::vector<std::pair<std::string_view, PcKeys>> cases = {
      {"\033Ow", Ext(scan::kHome)}, {"\033Ox", Ext(scan::kUp)},    {"\033Oy", Ext(scan::kPgUp)},
      {"\033Ot", Ext(scan::kLeft)}, {"\033Ov", Ext(scan::kRight)}, {"\033Oq", Ext(scan::kEnd)},
      {"\033Or", Ext(scan::kDown)}, {"\033Os", Ext(scan::kPgDn)},  {"\033Op", Ext(scan::kIns)},
      {"\033On", Ext(scan::kDel)},  {"\033Om", Key('-')},          {"\033Ok", Key('+')},
      {"\033OM", Key(13)},
  };
  // The message leaves out the leading escape character, which would otherwise reach the terminal
  // showing the test results.
  for (const auto& [sequence, keys] : cases)
    EXPECT_EQ(keysOf(sequence), keys) << sequence.substr(1);
}

TEST(TerminalKeysTest, TypedCharactersBecomePcBytes) {
  // Line feed and carriage return both become 13, and delete and backspace both 8. The euro sign
  // has no PC byte, so it gives no key.
  const std::vector<std::pair<char32_t, PcKeys>> cases = {
      {U'a', Key('a')},      {U'\n', Key(13)},  {U'\r', Key(13)},       {U'\x7f', Key(8)},
      {U'\b', Key(8)},       {U'\x03', Key(3)}, {U'\u00E9', Key(0x82)}, {U'\u2500', Key(0xC4)},
      {U'\u20AC', PcKeys{}}, {U'\0', PcKeys{}},  // a NUL would begin an extended key
  };
  for (const auto& [ch, keys] : cases) {
    EXPECT_EQ(PcKeysOfCharacter(ch), keys) << static_cast<int>(ch);
  }
}

TEST(TerminalColoursTest, PcColoursOnTerminalsOfEachSize) {
  struct Case {
    Colour colour;
    int colours;
    CursesLook look;
  };
  // PC and curses number colours differently: PC 1 is blue and 4 is red, the reverse of curses.
  // Foreground 14 is 8 + 6, bright yellow: with 8 colours the brightness becomes the first flag,
  // with 16 it becomes colour + 8. Foreground 20 is 16 + 4, so the 16 sets the second flag,
  // blinking.
  const std::vector<Case> cases = {
      {{7, 0}, 8, {COLOR_WHITE, COLOR_BLACK, false, false}},
      {{1, 6}, 8, {COLOR_BLUE, COLOR_YELLOW, false, false}},
      {{14, 3}, 8, {COLOR_YELLOW, COLOR_CYAN, true, false}},
      {{14, 3}, 16, {COLOR_YELLOW + 8, COLOR_CYAN, false, false}},
      {{20, 15}, 16, {COLOR_RED, COLOR_WHITE, false, true}},  // blinking red; background 7
      {{6, 0}, 256, {130, 16, false, false}},                 // brown, not yellow
      {{15, 7}, 256, {231, 248, false, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookOf(c.colour, c.colours), c.look)
        << int{c.colour.fore} << "/" << int{c.colour.back} << " on " << c.colours;
  }
}

// Every line and box character of the PC has its place in the line-drawing
// set, so a KEYS box needs no UTF-8.
TEST(TerminalCharactersTest, LinesAndBoxesFromTheLineDrawingSet) {
  // Covers all 40 codes in the range; 0 would mean that a byte has no letter.
  for (int byte = 0xB3; byte <= 0xDA; ++byte) {
    EXPECT_NE(AcsLetterOf(static_cast<std::uint8_t>(byte)), 0) << byte;
  }
  // Double lines share the letters of single ones: 0xCD gives q just as 0xC4 does.
  const std::vector<std::pair<int, char>> cases = {
      {0xC4, 'q'}, {0xB3, 'x'}, {0xDA, 'l'}, {0xBF, 'k'}, {0xC0, 'm'}, {0xD9, 'j'},
      {0xC3, 't'}, {0xB4, 'u'}, {0xC2, 'w'}, {0xC1, 'v'}, {0xC5, 'n'}, {0xCD, 'q'},
      {0xBA, 'x'}, {0xC9, 'l'}, {0xBC, 'j'}, {0xCE, 'n'}, {0xB1, 'a'}, {0xDB, '0'},
      {0xF8, 'f'}, {0x18, '-'}, {'a', 0},    {0x82, 0},
  };
  for (const auto& [byte, letter] : cases) {
    EXPECT_EQ(AcsLetterOf(static_cast<std::uint8_t>(byte)), letter) << byte;
  }
  // Corners and crossings all become a plus sign, and a byte with no likeness, even a letter such
  // as 0x82, a question mark.
  const std::vector<std::pair<int, char>> standIns = {
      {0xC4, '-'}, {0xCD, '-'}, {0xB3, '|'}, {0xBA, '|'}, {0xDA, '+'},
      {0xC5, '+'}, {0xBC, '+'}, {0x82, '?'}, {0x01, '?'},
  };
  for (const auto& [byte, ascii] : standIns) {
    EXPECT_EQ(AsciiStandInOf(static_cast<std::uint8_t>(byte)), ascii) << byte;
  }
}

TEST(TerminalEndTest, FinalRowsFromThePromptToTheLastText) {
  ScreenBuffer s;
  s.DrawText(1, 1, " Score: 10 ", Colour{});
  s.DrawText(1, 20, ">quit", Colour{});
  s.DrawText(1, 22, "Your score is 10. \xC4\xC4   ", Colour{});
  // The empty row 21 stays as a blank line, while trailing blanks and the empty rows after 22 are
  // dropped.
  EXPECT_EQ(FinalRowsText(s, 20), ">quit\n\nYour score is 10. \u2500\u2500\n");
  // Only 18 line ends come before the prompt, one for each of rows 2 to 19: the score on row 1 is
  // left out even when asked for.
  EXPECT_EQ(FinalRowsText(s, 1),
            std::string(18, '\n') + ">quit\n\nYour score is 10. \u2500\u2500\n");
  // A blank screen gives no text at all, not a run of empty lines.
  EXPECT_EQ(FinalRowsText(ScreenBuffer(), 5), "");
  // A terminal that is not UTF-8 gets what it can show.
  EXPECT_EQ(FinalRowsText(s, 22, false), "Your score is 10. --\n");
}

}  // namespace
}  // namespace plove
