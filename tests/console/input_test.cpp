/*
 * Tests how typed keys become a command line or a whole line, and what the screen shows meanwhile.
 * A test queues keys on a console, calls a reader with the game state g, and checks the returned
 * text and the echo separately, since the two can differ. g.CursorKeysEnabled has to be set before
 * the read, as it decides how extended keys are taken, and g.Io names the console that is read.
 * One test feeds the same keys through a second console that offers them in runs, and expects
 * equal lines and an equal screen.
 */
#include "console/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/window.h"
#include "database/text.h"
#include "platform/cp437.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

// The result of one read: line is what the game gets, echo what the player saw. They are kept
// apart because text can stay on the screen after it has left the line.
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
    // Output() gives only what was shown since its last call, so each case in a loop sees its own
    // echo alone.
    return {line.str(), Output()};
  }
};

// Gives one key value per char. A view made from a literal stops at the first zero byte, so cases
// with an extended key, which arrives as 0 and then a scan code, are written out as lists instead.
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
    // With Up, the keys g, e, Up give the line NORTH and the echo "genorth": the movement replaces
    // the typed text in the line but is shown after it.
    Typed t = Read({'g', 'e', -c.scan}, true);
    EXPECT_EQ(t.line, c.command);
    EXPECT_EQ(t.echo, "ge" + LowerWord(c.command).str() + "\n");  // GE stays visible
    // No carriage return was typed, so the cursor key itself must have ended the line.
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
  // The line keeps 80 characters, yet all 85 are echoed and the carriage return still ends the
  // input.
  std::vector<int> long85(85, 'x');
  long85.push_back('\r');
  // F1 at the main prompt drops the text before it: a, b, F1, c gives C but shows abc. At another
  // prompt the 0 and the scan code are plain characters, so those expected strings need explicit
  // lengths to hold the zero byte. Minus ends an empty line but is an ordinary character inside
  // blue-green, while plus ends the line even after text.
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
    // A key left over here would run into the next case.
    EXPECT_EQ(screen.KeysLeft(), 0u);
  }
}

TEST_F(LineInputTest, TwentyTwoLinesFollowAnInputBeforeThePause) {
  // Starting at 20 shows that reading a line restarts the count; otherwise the pause would come
  // within the 22 lines below.
  g.LinesSincePause = 20;
  screen.TypeLine("look");
  ReadCommandLine(g);
  for (int i = 0; i < 22; ++i) PrintLine(g, {"line"});
  EXPECT_EQ(Output().find("[More]"), std::string::npos);
  // Queued before the 23rd line, so that the pause finds a key waiting.
  screen.TypeKey(' ');
  PrintLine(g, {"line"});
  EXPECT_NE(Output().find("[More]"), std::string::npos);
}

// The backslash becomes a blank, Up adds nothing although cursor keys are enabled, and the
// backspace removes the x, which leaves "Quit s".
TEST_F(LineInputTest, WholeLinesKeepTheirCaseAndIgnoreCursorKeys) {
  screen.TypeKeys("Quit\\");
  screen.TypeExtended(scan::kUp);
  screen.TypeKeys("x\bs\r");
  g.CursorKeysEnabled = true;
  EXPECT_EQ(ReadWholeLine(g).str(), "Quit s");
  EXPECT_EQ(Output(), "Quit x\b \bs\n");
}

// The death prompt and the debug questions read whole lines: every byte
// of the PC is a character there, the last one (255) too.
TEST_F(LineInputTest, WholeLinesKeepByte255) {
  // Kept apart from the 7, because "\xFF7" in one literal would be read as a single hex escape.
  const std::string last(1, '\xFF');
  screen.TypeKeys(last + "7\r");
  EXPECT_EQ(ReadWholeLine(g).str(), last + "7");
  EXPECT_EQ(Output(), last + "7\n");
}

TEST_F(LineInputTest, InputEndingMidLineGivesWhatWasTyped) {
  screen.TypeKeys("loo");
  EXPECT_EQ(ReadCommandLine(g).str(), "LOO");
  EXPECT_THROW(ReadCommandLine(g), EndOfInput);
  EXPECT_THROW(ReadWholeLine(g), EndOfInput);
  // A whole line cut short is the answer, and the next question ends.
  screen.TypeKeys("Pl");
  EXPECT_EQ(ReadWholeLine(g).str(), "Pl");
  EXPECT_THROW(ReadWholeLine(g), EndOfInput);
}

TEST_F(LineInputTest, InputEndingBeforeALineGivesNoLineAndNoException) {
  screen.TypeKeys("loo");
  EXPECT_EQ(ReadCommandLineUnlessEnded(g), Line("LOO"));
  EXPECT_EQ(ReadCommandLineUnlessEnded(g), std::nullopt);
  // Covers both calls: the unfinished line still gets its line end, and the call that finds no
  // input shows nothing.
  EXPECT_EQ(Output(), "loo\n");
}

// A front end that hands over whole lines: a key that finishes the line
// early takes the rest of the device's line with it.
class LineDeviceInputTest : public GameFixture {};

// The carriage return after "-" and the "b" after "a+" must not reach the next read, or it would
// return an empty line or B instead of the next command.
TEST_F(LineDeviceInputTest, RestOfTheLineAfterAFinishingKeyIsDropped) {
  screen.TypeLine("-");
  screen.TypeLine("a+b");
  screen.TypeLine("look");
  EXPECT_EQ(ReadCommandLine(g).str(), "UP");
  EXPECT_EQ(ReadCommandLine(g).str(), "DOWN");
  EXPECT_EQ(ReadCommandLine(g).str(), "LOOK");
}

// A front end whose keys were typed ahead, as a piped script's are: it
// hands over the characters among them in runs, which the line editor
// takes at once.
class TypedAheadConsole : public MemoryConsole {
 public:
  TypedAheadConsole() : MemoryConsole(false) {}
  void Type(int key) { keys_.push_back(key); }
  // Offers the characters up to the next carriage return or 0, without consuming them. Backspace,
  // plus and minus are part of a run, so the editor has to handle them inside it. The view points
  // into ahead_ and holds only until the next call, which rebuilds that string.
  std::string_view TypedAhead() const override {
    ahead_.clear();
    for (std::size_t i = 0; i < keys_.size() && keys_[i] > 0 && keys_[i] != 13; ++i) {
      ahead_ += static_cast<char>(keys_[i]);
    }
    return ahead_;
  }
  // Drops the first n keys; n must not exceed the length of the run just offered.
  void TakeTypedAhead(std::size_t n) override {
    keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  int ReadKey() override {
    if (keys_.empty()) {
      // Saved before the throw, so the test can see what the player had in view when the input ran
      // out.
      shownAtWait.push_back(Transcript());
      throw EndOfInput();
    }
    int key = keys_.front();
    keys_.erase(keys_.begin());
    return key;
  }
  std::vector<std::string> shownAtWait;  // the transcript at each read with no key left

 private:
  std::vector<int> keys_;
  mutable std::string ahead_;
};

TEST_F(LineInputTest, KeysTypedAheadShowAsKeysTypedOneByOne) {
  std::vector<int> long85(85, 'x');
  long85.push_back('\r');
  // The cursor key, plus and minus end their lines without a carriage return, so the keys behind
  // them must be left for the next read. The last line has no end at all and must stay last.
  const std::vector<std::vector<int>> lines = {
      Chars("Look n\r"),
      {'a', 'b', 0, scan::kF1, 'c', '\r'},
      {'g', 'e', 0, scan::kUp},
      Chars("ab+"),
      Chars("a\\b\r"),
      Chars("ab\bc\r"),
      Chars("-"),
      long85,
      Chars("lo\b\bloo"),
  };
  TypedAheadConsole ahead;
  for (const std::vector<int>& keys : lines) {
    for (int k : keys) {
      screen.TypeKey(k);
      ahead.Type(k);
    }
  }
  g.CursorKeysEnabled = true;
  std::vector<std::string> oneByOne, typedAhead;
  for (std::size_t i = 0; i < lines.size(); ++i) oneByOne.push_back(ReadCommandLine(g).str());
  g.Io = &ahead;
  for (std::size_t i = 0; i < lines.size(); ++i) typedAhead.push_back(ReadCommandLine(g).str());
  // ahead is a local that is destroyed before the fixture, so g must not keep pointing to it.
  g.Io = &screen;
  EXPECT_EQ(typedAhead, oneByOne);
  EXPECT_EQ(ahead.Transcript(), screen.Transcript());
  // Rows and columns count from 1. The cells are compared too, as the transcript does not carry
  // the colours.
  for (int row = 1; row <= kScreenRows; ++row) {
    EXPECT_EQ(ahead.Row(row), screen.Row(row)) << row;
    for (int col = 1; col <= kScreenCols; ++col) {
      EXPECT_EQ(ahead.ColourAt(col, row), screen.ColourAt(col, row)) << col << "," << row;
    }
  }
  // The last line ended with the input: what was typed was shown before
  // the wait that found the end.
  ASSERT_EQ(ahead.shownAtWait.size(), 1u);
  EXPECT_TRUE(ahead.shownAtWait[0].ends_with("\nlo\b \b\b \bloo")) << ahead.shownAtWait[0];
}

std::string Utf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) {
    // char may be signed; without the cast a box-drawing byte would be negative and pass the test
    // for plain ASCII.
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
  // Any value but 0 would do: it lets the last check show that the help resets the field.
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
