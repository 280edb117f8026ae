#include "console/script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/input.h"
#include "console/window.h"
#include "flow/main_loop.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;
using testing::TempDir;

class ScriptTest : public GameFixture {
 protected:
  void SetUp() override {
    g.SaveDir = dir.Path();
    AddRoom(2, "Hall");
    Start(2);
  }
  std::string File() { return dir.Read("TEST.SCR"); }
  // What the file holds for a line played while recording: the echo
  // ends with the carriage return before the line end.
  static std::string AsRecorded(std::string shown, std::string_view typed) {
    // The echo must occur in shown, since replace throws when find returns npos. For "look",
    // ">look\n" becomes ">look\r\n".
    std::string echo = '>' + std::string(typed) + '\n';
    return shown.replace(shown.find(echo), echo.size(), '>' + std::string(typed) + "\r\n");
  }
  TempDir dir;
};

TEST_F(ScriptTest, RecordsPlayBetweenScriptAndUnscript) {
  EXPECT_NE(Play("script").find("Script file open.\n"), std::string::npos);
  EXPECT_EQ(g.TurnCount, 0);
  std::string look = Play("look");
  std::string unscript = Play("unscript");
  EXPECT_NE(unscript.find("Script file closed.\n"), std::string::npos);
  EXPECT_EQ(g.TurnCount, 1);
  const std::string closed = "Script file closed.\n";
  // Recording stops before the closing message is printed, so the expected file holds the text up
  // to that message and then the end mark.
  std::string prompt = unscript.substr(0, unscript.find(closed));
  EXPECT_EQ(File(), AsRecorded(look, "look") + AsRecorded(prompt, "unscript") + "\x1a\n");
}

// The second transcript overwrites the two characters "\x1a\n" of the first, leaving a single
// mark, second from the end.
TEST_F(ScriptTest, ASecondTranscriptFollowsTheFirstWithoutItsEndMark) {
  Play("script");
  Play("unscript");
  std::string first = File();
  ASSERT_EQ(first.back(), '\n');
  ASSERT_EQ(first[first.size() - 2], '\x1a');
  Play("script");
  Play("look");
  Play("unscript");
  std::string both = File();
  EXPECT_EQ(both.substr(0, first.size() - 2), first.substr(0, first.size() - 2));
  EXPECT_EQ(both.find('\x1a'), both.size() - 2);
  EXPECT_EQ(both.find("Script file open."), std::string::npos);
}

TEST_F(ScriptTest, TypingCorrectionsAreRecordedRaw) {
  Play("script");
  Play("loo\bk");
  CloseScriptAtExit(g);
  EXPECT_NE(File().find(">loo\b \bk\r\n"), std::string::npos);
}

// Called without a typed line, CloseScript shows the refund that makes the keyword free: turns go
// from 3 to 2, and minutes from 10 to 8 by the last time step of 2.
TEST_F(ScriptTest, UnscriptWhileClosedOnlySaysSo) {
  g.TurnCount = 3;
  g.LastTimeStep = 2;
  g.Minute = 10;
  CloseScript(g);
  EXPECT_EQ(Output(), "Script file closed.\n");
  EXPECT_EQ(g.TurnCount, 2);
  EXPECT_EQ(g.Minute, 8);
  EXPECT_FALSE(dir.Exists("TEST.SCR"));
}

// The second opening message is recorded because the file is already open when it is printed; the
// first one is not.
TEST_F(ScriptTest, ScriptTwiceKeepsRecording) {
  OpenScript(g);
  PrintLine(g, {"kept"});
  OpenScript(g);
  PrintLine(g, {"also kept"});
  CloseScriptAtExit(g);  // no end mark at the end of the program
  EXPECT_FALSE(g.ScriptOpen);
  EXPECT_EQ(File(), "kept\nScript file open.\nalso kept\n");
}

TEST_F(ScriptTest, AFileThatCannotBeOpenedIsReportedAndPlayGoesOn) {
  g.SaveDir = dir.File("missing");
  OpenScript(g);
  EXPECT_EQ(Output(), "Sorry, the script file could not be opened.\n");
  EXPECT_FALSE(g.ScriptOpen);
  PrintLine(g, {"on we go"});
  EXPECT_EQ(Output(), "on we go\n");
}

// A terminal in line mode shows what is typed by itself.
class EchoingConsole : public MemoryConsole {
 public:
  EchoingConsole() : MemoryConsole(true) {}
  bool EchoesTyping() const override { return true; }
};

// The editor leaves the echo to the device, so its transcript lacks the typing, yet the file gets
// "Look" in the case typed.
TEST_F(ScriptTest, DeviceThatEchoesStillGetsTheTypingIntoTheScript) {
  EchoingConsole device;
  g.Io = &device;
  OpenScript(g);
  device.TypeLine("Look");
  EXPECT_EQ(ReadCommandLine(g).str(), "LOOK");
  EXPECT_EQ(device.Transcript(), "Script file open.\n");
  CloseScriptAtExit(g);
  EXPECT_EQ(File(), "Look\r\n");
}

// Only the end UNSCRIPT leaves, at the very end of the file, is taken
// off; a mark anywhere else belongs to what follows it and stays.
TEST(TranscriptFileTest, CutsOnlyTheEndMarkThatEndsTheFile) {
  TempDir dir;
  std::string body(200, 'x');
  // Not a transcript: a file with the mark inside (it once lost its last 66 bytes).
  std::string other = std::string(73, 'a') + "\x1A" + std::string(66, 'b');
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {"", "new"},                // created
      {"abc", "abcnew"},          // no mark
      {"abc\x1A\r\n", "abcnew"},  // cut at the mark
      {"abc\x1A\n", "abcnew"},    // as we write it
      {"ab\x1A"
       "cd\x1A\r\n",
       "ab\x1A"
       "cdnew"},                               // the last one only
      {"abc\x1A", "abc\x1Anew"},               // no line end: not our end
      {"abc\x1A\n\n", "abc\x1A\n\nnew"},       // something after it
      {"\x1A" + body, "\x1A" + body + "new"},  // mark far back
      {body + "\x1A" + std::string(127, 'y'), body + "\x1A" + std::string(127, 'y') + "new"},
      {other, other + "new"},
      {"\x1A\n", "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    std::remove(dir.File("G.SCR").c_str());
    if (!c.before.empty()) dir.Write("G.SCR", c.before);
    AppendFile f;
    ASSERT_TRUE(OpenTranscript(f, dir.File("G.SCR")));
    f.Write("ne");
    f.Write('w');
    EXPECT_TRUE(f.Close());
    EXPECT_EQ(dir.Read("G.SCR"), c.after);
  }
  AppendFile bad;
  EXPECT_FALSE(OpenTranscript(bad, dir.File("NO/G.SCR")));
  EXPECT_FALSE(bad.IsOpen());
}

// Two games writing one transcript: an end mark is taken off only while no
// other game has the file open, as that game's text may follow it.
TEST(TranscriptFileTest, KeepsTheEndMarkWhileAnotherHasTheFileOpen) {
  TempDir dir;
  const std::string path = dir.File("G.SCR");
  AppendFile a, b;
  ASSERT_TRUE(OpenTranscript(a, path));
  ASSERT_TRUE(OpenTranscript(b, path));
  a.Write("a\x1A\n");  // UNSCRIPT in the first game
  ASSERT_TRUE(a.Close());
  ASSERT_TRUE(OpenTranscript(a, path));  // SCRIPT again while the second records
  a.Write("A");
  ASSERT_TRUE(a.Flush());
  b.Write("b\x1A\n");
  ASSERT_TRUE(b.Close());
  EXPECT_EQ(dir.Read("G.SCR"), "a\x1A\nAb\x1A\n");
  ASSERT_TRUE(a.Close());
  ASSERT_TRUE(OpenTranscript(b, path));  // alone now: the mark at the end goes
  b.Write("B");
  ASSERT_TRUE(b.Close());
  EXPECT_EQ(dir.Read("G.SCR"), "a\x1A\nAbB");
}

}  // namespace
}  // namespace plove
