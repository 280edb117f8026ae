// Signals in the middle of play in a real terminal, a pseudo-terminal of
// 80 x 25: SIGTERM and SIGHUP restore the terminal and keep the transcript
// of everything printed; SIGINT, like Ctrl-C and Ctrl-\, does not end the
// game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "hardening/program_run.h"
#include "hardening/terminal_play.h"
#include "hardening/tiny_game.h"

namespace plove::hardening {
namespace {

// The transcript of LOOK up to the next prompt.
constexpr const char* kLook =
    ">look\r\nHall\nA bare hall.\n  A wooden box\n    A gold coin (in the box)\n \n>";

class TerminalSignalsTest : public ::testing::Test {
 protected:
  TerminalSignalsTest() : game_(PackYaml(kTinyYaml), "TINY") {}
  std::string Script() const { return game_.Dir().Read("TINY.SCR"); }
  bool ScriptHolds(const std::string& text) const {
    return Script().find(text) != std::string::npos;
  }
  GameDir game_;
};

// Everything up to the prompt is in the file before plove waits for a key.
void PlayScriptAndLook(TerminalPlay& play, const std::function<bool(const std::string&)>& holds) {
  play.Type("script\r");
  play.Type("look\r");
  ASSERT_TRUE(play.WaitUntil([&] { return holds(kLook); }))
      << "the transcript is not written before the read";
}

// In the terminal, and in plain mode on a terminal.
class TermAndHangUpTest : public TerminalSignalsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TermAndHangUpTest, KeepTheTranscriptAndTheTerminal) {
  const bool plain = GetParam();
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    std::remove(game_.Dir().File("TINY.SCR").c_str());
    TerminalPlay play(game_.Dir().Path(), plain);
    if (!play.Started()) GTEST_SKIP() << "this machine has no pseudo-terminals";
    PlayScriptAndLook(play, [&](const std::string& t) { return ScriptHolds(t); });
    play.Signal(sig);
    int status = play.WaitForEnd();
    ASSERT_NE(status, -1) << "plove did not end";
    if (plain) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig) << status;
    }
    EXPECT_TRUE(play.IsRestored());
    EXPECT_EQ(Script().substr(Script().find(">look")), kLook);
  }
}

// At a terminal neither Ctrl-C nor Ctrl-\ ends the game, in the full
// screen (raw keys) or in plain mode (screen-reader players).
TEST_P(TermAndHangUpTest, InterruptAndQuitKeysDoNotEndTheGame) {
  TerminalPlay play(game_.Dir().Path(), GetParam());
  if (!play.Started()) GTEST_SKIP() << "this machine has no pseudo-terminals";
  PlayScriptAndLook(play, [&](const std::string& t) { return ScriptHolds(t); });
  play.Signal(SIGINT);
  play.Type("\003");  // Ctrl-C typed
  play.Type("\034");  // Ctrl-\ typed
  play.Type("\b\bn\r");
  ASSERT_TRUE(play.WaitUntil([&] { return ScriptHolds("Cellar"); })) << Script();
  play.Type("quit\r");
  play.Type("y\r");
  int status = play.WaitForEnd();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(play.IsRestored());
  EXPECT_TRUE(ScriptHolds("Your score is 0 point(s) out of a possible 20, in 2 turn(s)."))
      << Script();
}

INSTANTIATE_TEST_SUITE_P(Modes, TermAndHangUpTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Plain" : "Terminal"; });

}  // namespace
}  // namespace plove::hardening
