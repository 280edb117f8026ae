// What a player's terminal can send and how it is shown, in a real
// pseudo-terminal: bytes that are not UTF-8 never hold up the keys after
// them, at the prompt or at [More]; a terminal that cannot move its cursor
// gets plain mode; NO_COLOR and a locale that is not UTF-8 are honoured.
// And in plain mode from a pipe: a NUL is no key, typed controls are
// echoed as text, and typed UTF-8 is read in a UTF-8 locale.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <regex>
#include <string>
#include <vector>

#include "hardening/program_run.h"
#include "hardening/terminal_play.h"
#include "hardening/tiny_game.h"

namespace plove::hardening {
namespace {

using namespace std::string_literals;
using Environment = std::vector<std::pair<std::string, std::string>>;

// The tiny game with a hall of thirty lines, so that LOOK pauses at [More].
std::string LongHallYaml() {
  std::string lines;
  for (int i = 1; i <= 30; ++i) lines += "\n      Line " + std::to_string(i) + ".";
  std::string yaml = kTinyYaml;
  const std::string bare = "description: A bare hall.";
  yaml.replace(yaml.find(bare), bare.size(), "description: |" + lines);
  return yaml;
}

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

class TerminalInputTest : public ::testing::TestWithParam<const char*> {
 protected:
  TerminalInputTest() : game_(PackYaml(LongHallYaml()), "TINY") {}
  std::string Script() const { return game_.Dir().Read("TINY.SCR"); }
  GameDir game_;
};

// After any of these bytes, typed at the prompt or at [More], Enter and
// LOOK are answered.
TEST_P(TerminalInputTest, NoByteHoldsUpTheKeysAfterIt) {
  TerminalPlay play(game_.Dir().Path(), false, {{"LC_ALL", GetParam()}});
  if (!play.Started()) GTEST_SKIP() << "this machine has no pseudo-terminals";
  ASSERT_TRUE(play.Shows("[More]")) << play.Output();  // the first look is long
  play.Type("\r");
  play.Type("script\r");
  const std::vector<std::string> cases = {
      "\xFF", "\xE9", "\xC3", "\xE2\x82", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
      "\0"s,
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    std::size_t pauses = CountOf(Script(), "[More]");
    std::size_t looks = CountOf(Script(), "Line 30.");
    play.Type(bytes);
    play.Type("\r");
    play.Type("look\r");
    ASSERT_TRUE(play.WaitUntil([&] { return CountOf(Script(), "[More]") > pauses; },
                               std::chrono::seconds(10)))
        << "the keys after the bytes at the prompt are not read:\n"
        << Script();
    play.Type(bytes);  // at [More]: a key of its own, or none
    play.Type("\r");
    ASSERT_TRUE(play.WaitUntil([&] { return CountOf(Script(), "Line 30.") > looks; },
                               std::chrono::seconds(10)))
        << "the keys after the bytes at [More] are not read:\n"
        << Script();
  }
  play.Type("quit\r");
  play.Type("y\r");
  int status = play.WaitForEnd();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A Latin-1 keyboard's é is one byte that begins a UTF-8 character: it
// shows once no rest follows, without waiting for the next key.
TEST_F(TerminalInputTest, ALoneFirstByteIsShownWithoutTheNextKey) {
  TerminalPlay play(game_.Dir().Path(), false, {{"LC_ALL", "C.UTF-8"}});
  if (!play.Started()) GTEST_SKIP() << "this machine has no pseudo-terminals";
  ASSERT_TRUE(play.Shows("[More]"));
  play.Type("\r");
  play.Type("script\r");
  ASSERT_TRUE(play.WaitUntil([&] { return !Script().empty(); }));  // at the prompt
  play.Type("\xE9");
  EXPECT_TRUE(play.Shows("\u00E9")) << play.Output();
}

// A terminal or keyboard that sends no F8 must not trap the player in the
// COLOR menu: Escape leaves it too, and the room is shown again.
TEST_F(TerminalInputTest, EscapeLeavesTheColourMenu) {
  TerminalPlay play(game_.Dir().Path(), false);
  if (!play.Started()) GTEST_SKIP() << "this machine has no pseudo-terminals";
  ASSERT_TRUE(play.Shows("[More]"));
  play.Type("\r");
  play.Type("script\r");
  play.Type("color\r");
  const std::string menu = "F8: Quit without saving changes\n";
  ASSERT_TRUE(play.WaitUntil([&] { return Script().find(menu) != std::string::npos; }));
  play.Type("\x1b");
  EXPECT_TRUE(play.WaitUntil([&] {
    std::string script = Script();
    return script.find("Hall\n", script.find(menu)) != std::string::npos;
  })) << Script();
  EXPECT_FALSE(game_.Dir().Exists("TINY.CLR"));
}

INSTANTIATE_TEST_SUITE_P(Locales, TerminalInputTest, ::testing::Values("C.UTF-8", "C"),
                         [](const auto& info) {
                           return std::string(info.param) == "C" ? "C" : "Utf8";
                         });

class TerminalKindTest : public ::testing::Test {
 protected:
  TerminalKindTest() : game_(PackYaml(kTinyYaml), "TINY") {}
  // Plays LOOK and QUIT in the full screen; what plove wrote, once it has
  // ended in order.
  std::string PlayAndQuit(const Environment& environment, const std::string& ready,
                          const std::string& keys = "") {
    TerminalPlay play(game_.Dir().Path(), false, environment);
    if (!play.Started()) return "no pseudo-terminal";
    EXPECT_TRUE(play.Shows(ready)) << play.Output();
    play.Type(keys);
    play.Type("quit\r");
    play.Type("y\r");
    int status = play.WaitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(play.IsRestored());
    return play.Output();
  }
  GameDir game_;
};

TEST_F(TerminalKindTest, ATerminalThatCannotMoveItsCursorGetsPlainMode) {
  for (const char* type : {"dumb", "unknown"}) {
    SCOPED_TRACE(type);
    std::string out = PlayAndQuit({{"TERM", type}}, "A bare hall.");
    EXPECT_NE(out.find("plove: plain mode: the terminal type \""s + type + "\""), std::string::npos)
        << out;
    EXPECT_EQ(CountOf(out, "plove:"), 1u) << out;            // one line
    EXPECT_EQ(out.find("\x1b["), std::string::npos) << out;  // no screen
    EXPECT_NE(out.find("in 0 turn(s)."), std::string::npos) << out;
  }
}

// Any SGR sequence that sets a colour other than the terminal's own.
bool SetsColours(const std::string& out) {
  static const std::regex kColour("\x1b\\[([0-9;]*;)?([34][0-7]|[34]8;5;[0-9]+)(;[0-9;]*)?m");
  return std::regex_search(out, kColour);
}

TEST_F(TerminalKindTest, NoColorLeavesTheDefaultColoursToTheTerminal) {
  const std::string status = "Score: 0";
  std::string own = PlayAndQuit({{"TERM", "xterm-256color"}, {"NO_COLOR", "1"}}, "A bare hall.");
  EXPECT_FALSE(SetsColours(own)) << own;
  EXPECT_TRUE(std::regex_search(own, std::regex("\x1b\\[([0-9;]*;)?7m"))) << own;  // reverse
  // Without NO_COLOR, or with the game's own colour file, the PC's colours.
  EXPECT_TRUE(SetsColours(PlayAndQuit({{"TERM", "xterm-256color"}, {"NO_COLOR", ""}}, "bare")));
  game_.Dir().Write("TINY.CLR", "7\n0\n15\n0\n0\n7\n");
  EXPECT_TRUE(
      SetsColours(PlayAndQuit({{"TERM", "xterm-256color"}, {"NO_COLOR", "1"}}, "A bare hall.")));
}

// Whether the text at `at` in what plove wrote is drawn bold: the SGR
// sequences before it, in order, set and clear it.
bool DrawnBold(const std::string& out, std::size_t at) {
  static const std::regex kSgr("\x1b\\[([0-9;]*)m");
  bool bold = false;
  const std::string before = out.substr(0, at);
  for (auto m = std::sregex_iterator(before.begin(), before.end(), kSgr);
       m != std::sregex_iterator(); ++m) {
    std::string params = (*m)[1].str() + ";";
    if (params == ";") bold = false;
    for (std::size_t p = 0, end = params.find(';'); end != std::string::npos;
         p = end + 1, end = params.find(';', p)) {
      const std::string param = params.substr(p, end - p);
      if (param == "0" || param == "22") bold = false;
      if (param == "1") bold = true;
    }
  }
  return bold;
}

// Without the PC's colours only a bright foreground is bold: ordinary
// text keeps the terminal's own weight.
TEST_F(TerminalKindTest, NoColorLeavesOrdinaryTextNotBold) {
  std::string out = PlayAndQuit({{"TERM", "xterm-256color"}, {"NO_COLOR", "1"}}, "A bare hall.");
  std::size_t at = out.find("A bare hall.");
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_FALSE(DrawnBold(out, at)) << out;
}

// The keypad keys that are characters (Enter, + - * /) and Backspace are
// one key each: the key typed after them is kept.
TEST_F(TerminalKindTest, KeypadCharactersAndBackspaceKeepTheNextKey) {
  TerminalPlay play(game_.Dir().Path(), false);
  if (!play.Started()) GTEST_SKIP() << "this machine has no pseudo-terminals";
  ASSERT_TRUE(play.Shows("A bare hall.")) << play.Output();
  play.Type("script\r");
  auto script = [this] { return game_.Dir().Read("TINY.SCR"); };
  ASSERT_TRUE(play.WaitUntil([&] { return !script().empty(); }));
  struct Case {
    const char* name;
    std::string keys, shown;
  };
  // Each is looked for after the last, in the lines echoed from the prompt.
  const Case cases[] = {
      {"Enter", "x\033OMyz\r", "x\r\n"},
      {"Enter, then", "", ">yz\r\n"},
      {"+", "\033Okyz\r", ">down"},
      {"+, then", "", ">yz\r\n"},
      {"-", "\033Omyz\r", ">up"},
      {"-, then", "", ">yz\r\n"},
      {"*", "x\033Ojyz\r", ">x*yz\r\n"},
      {"/", "x\033Ooyz\r", ">x/yz\r\n"},
      {"Backspace", "xw\x7fyz\r", ">xw\b \byz\r\n"},
      {"Ctrl-H", "xw\byz\r", ">xw\b \byz\r\n"},
  };
  std::size_t from = script().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play.Type(c.keys);
    ASSERT_TRUE(play.WaitUntil([&] { return script().find(c.shown, from) != std::string::npos; },
                               std::chrono::seconds(10)))
        << script().substr(from);
    from = script().find(c.shown, from) + c.shown.size();
  }
  play.Type("quit\ry\r");
  int status = play.WaitForEnd();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The KEYS box outside a UTF-8 locale: the terminal's line-drawing set,
// never a byte of UTF-8.
TEST_F(TerminalKindTest, ALocaleThatIsNotUtf8GetsTheLineDrawingSet) {
  std::string out = PlayAndQuit({{"LC_ALL", "C"}, {"LANG", "C"}}, "A bare hall.", "keys\r\r");
  ASSERT_NE(out.find("Northwest"), std::string::npos) << out;
  for (unsigned char ch : out) ASSERT_LT(ch, 0x80) << out;
  EXPECT_NE(out.find("\x1b(0"), std::string::npos) << out;  // xterm's line-drawing set
  std::string utf8 = PlayAndQuit({{"LC_ALL", "C.UTF-8"}}, "A bare hall.", "keys\r\r");
  EXPECT_NE(utf8.find("\u2500"), std::string::npos) << utf8;
}

// From a pipe: a stray NUL is dropped rather than taken for the first half
// of an extended key, and controls typed are echoed as the PC's glyphs.
TEST(PlainInputTest, ANulIsNoKeyAndTypedControlsAreText) {
  GameDir game(PackYaml(kTinyYaml), "TINY");
  ProgramRun run = game.Play("look\0\nn\0H\n\x1b]0;HACKED\x07\nquit\ny\n"s);
  EXPECT_NE(run.output.find(">look\nHall\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(">nH\n"), std::string::npos) << run.output;  // not NORTH and H
  EXPECT_EQ(run.output.find("Cellar"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\u2190]0;HACKED\u2022"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find_first_of("\x1b\x07"), std::string::npos) << run.output;
}

// From a pipe in a UTF-8 locale, typed UTF-8 is the PC's characters, as
// in the full screen: the echo shows what was typed, not its bytes as PC
// characters. A locale that is not UTF-8 keeps each byte as the PC's.
TEST(PlainInputTest, TypedUtf8IsReadInAUtf8Locale) {
  GameDir game(PackYaml(kTinyYaml), "TINY");
  ProgramRun run = game.Play("get caf\u00e9\nquit\ny\n", "", "LC_ALL=C.UTF-8");
  EXPECT_NE(run.output.find(">get caf\u00e9\n"), std::string::npos) << run.output;
  run = game.Play("get caf\u00e9\nquit\ny\n", "", "LC_ALL=C LANG=C");
  EXPECT_NE(run.output.find(">get caf\u251c\u2310\n"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace plove::hardening
