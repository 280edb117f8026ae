#include "console/input.h"

#include <gtest/gtest.h>

#include <string>

#include "console/window.h"
#include "database/text.h"
#include "platform/cp437.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

struct Typed {
  std::string line;
  std::string echo;
};

// A screen with "[More]" pauses, like a terminal.
class LineInputTest : public GameFixture {
 protected:
  LineInputTest() : GameFixture(false) {}
  // Types the keys (an int below 0 stands for an extended key with that
  // scan code negated) and reads one line.
  Typed Read(std::initializer_list<int> keys, bool mainPrompt) {
    for (int k : keys) {
      if (k < 0) {
        screen.TypeExtended(-k);
      } else {
        screen.TypeKey(k);
      }
    }
    g.CursorKeysEnabled = mainPrompt;
    Line line = ReadCommandLine(g);
    return {line.str(), Output()};
  }
};

std::vector<int> Chars(std::string_view s) {
  return {s.begin(), s.end()};
}

TEST_F(LineInputTest, CursorKeysAtTheMainPromptEnterMovements) {
  struct Case {
    int scan;
    std::string_view command;
  };
  const Case cases[] = {
      {scan::kUp, "NORTH"},       {scan::kDown, "SOUTH"},     {scan::kLeft, "WEST"},
      {scan::kRight, "EAST"},     {scan::kHome, "NORTHWEST"}, {scan::kEnd, "SOUTHWEST"},
      {scan::kPgUp, "NORTHEAST"}, {scan::kPgDn, "SOUTHEAST"}, {scan::kIns, "ENTER"},
      {scan::kDel, "EXIT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Typed t = Read({'g', 'e', -c.scan}, true);
    EXPECT_EQ(t.line, c.command);
    EXPECT_EQ(t.echo, "ge" + LowerWord(c.command).str() + "\n");  // GE stays visible
    EXPECT_EQ(screen.KeysLeft(), 0u);
  }
}

TEST_F(LineInputTest, KeysAndTheirLines) {
  struct Case {
    std::string_view name;
    std::vector<int> keys;
    bool mainPrompt;
    std::string line, echo;
  };
  std::vector<int> long85(85, 'x');
  long85.push_back('\r');
  const Case cases[] = {
      {"plain", Chars("Look n\r"), false, "LOOK N", "Look n\n"},
      {"other extended key at main prompt",
       {'a', 'b', 0, scan::kF1, 'c', '\r'},
       true,
       "C",
       "abc\n"},
      {"extended key at other prompt",
       {0, scan::kUp, '\r'},
       false,
       std::string("\0H", 2),
       std::string("\0H\n", 3)},
      {"minus on empty line", {'-'}, true, "UP", "up\n"},
      {"minus at other prompt", {'-'}, false, "UP", "up\n"},
      {"minus inside a word", Chars("blue-green\r"), true, "BLUE-GREEN", "blue-green\n"},
      {"plus after text", Chars("ab+"), false, "DOWN", "abdown\n"},
      {"backslash", Chars("a\\b\r"), true, "A B", "a b\n"},
      {"backspace on empty line", Chars("\bq\r"), true, "Q", "q\n"},
      {"backspace", Chars("ab\bc\r"), true, "AC", "ab\b \bc\n"},
      {"85 characters", long85, true, std::string(80, 'X'), std::string(85, 'x') + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k : c.keys) screen.TypeKey(k);
    g.CursorKeysEnabled = c.mainPrompt;
    Line line = ReadCommandLine(g);
    EXPECT_EQ(line.str(), c.line);
    EXPECT_EQ(Output(), c.echo);
    EXPECT_FALSE(screen.CursorVisible());
    EXPECT_EQ(screen.KeysLeft(), 0u);
  }
}

TEST_F(LineInputTest, TwentyTwoLinesFollowAnInputBeforeThePause) {
  g.LinesSincePause = 20;
  screen.TypeLine("look");
  ReadCommandLine(g);
  for (int i = 0; i < 22; ++i) PrintLine(g, {"line"});
  EXPECT_EQ(Output().find("[More]"), std::string::npos);
  screen.TypeKey(' ');
  PrintLine(g, {"line"});
  EXPECT_NE(Output().find("[More]"), std::string::npos);
}

TEST_F(LineInputTest, WholeLinesKeepTheirCaseAndIgnoreCursorKeys) {
  screen.TypeKeys("Quit\\");
  screen.TypeExtended(scan::kUp);
  screen.TypeKeys("x\bs\r");
  g.CursorKeysEnabled = true;
  EXPECT_EQ(ReadWholeLine(g).str(), "Quit s");
  EXPECT_EQ(Output(), "Quit x\b \bs\n");
}

TEST_F(LineInputTest, InputEndingMidLineGivesWhatWasTyped) {
  screen.TypeKeys("loo");
  EXPECT_EQ(ReadCommandLine(g).str(), "LOO");
  EXPECT_THROW(ReadCommandLine(g), EndOfInput);
  EXPECT_THROW(ReadWholeLine(g), EndOfInput);
}

// A front end that hands over whole lines: a key that finishes the line
// early takes the rest of the device's line with it.
class LineDeviceInputTest : public GameFixture {};

TEST_F(LineDeviceInputTest, RestOfTheLineAfterAFinishingKeyIsDropped) {
  screen.TypeLine("-");
  screen.TypeLine("a+b");
  screen.TypeLine("look");
  EXPECT_EQ(ReadCommandLine(g).str(), "UP");
  EXPECT_EQ(ReadCommandLine(g).str(), "DOWN");
  EXPECT_EQ(ReadCommandLine(g).str(), "LOOK");
}

std::string Utf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) {
    auto byte = static_cast<std::uint8_t>(c);
    if (byte < 128) {
      out += c;
    } else {
      AppendUtf8(out, Cp437ToUnicode(byte));
    }
  }
  return out;
}

TEST_F(LineInputTest, KeysShowsTheBoxOfCursorKeys) {
  g.LastDescribedRoom = 5;
  ShowKeysHelp(g);
  EXPECT_EQ(Utf8(Output()), R"(You may use the cursor keys to enter movement commands:
 
                     CURSOR KEYS 
      ┌─────────┬─────────┬─────────┬─────────┐
      │  Home   │    ^    │  Pg Up  │    -    │
      │Northwest│  North  │Northeast│   Up    │
      ├─────────┼─────────┼─────────┼─────────┤
      │   <--   │         │   -->   │    +    │
      │  West   │         │  East   │  Down   │
      ├─────────┼─────────┼─────────┼─────────┘
      │   End   │    v    │  Pg Dn  │
      │Southwest│  South  │Southeast│
      ├─────────┼─────────┼─────────┘
      │   Ins   │   Del   │
      │  Enter  │  Exit   │
      └─────────┴─────────┘
 
)");
  EXPECT_EQ(g.LastDescribedRoom, 0);
}

}  // namespace
}  // namespace plove
