/*
 * Checks what reaches the transcript file TEST.SCR, and what stays out of it, between opening and
 * closing a script. Tests either play typed lines or call OpenScript and CloseScript directly,
 * then read the file back from a temporary directory. The UNSCRIPT route ends the file with
 * "\x1a\n", while CloseScriptAtExit adds no such mark.
 */
#include "console/script.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace plove
