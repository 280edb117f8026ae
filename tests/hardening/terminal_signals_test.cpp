// Signals in the middle of play in a real terminal, a pseudo-terminal of
// 80 x 25: SIGTERM and SIGHUP restore the terminal and keep the transcript
// of everything printed; SIGINT, like Ctrl-C, does not end the game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include "hardening/program_run.h"
#include "hardening/tiny_game.h"

namespace plove::hardening {
namespace {

using namespace std::chrono_literals;

// The transcript of LOOK up to the next prompt.
constexpr const char* kLook =
    ">look\r\nHall\nA bare hall.\n  A wooden box\n    A gold coin (in the box)\n \n>";

// plove on the slave side of a pseudo-terminal; the test types on the
// master side and drains what the program shows.
class TerminalPlay {
 public:
  TerminalPlay(const std::string& dir, bool plain) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(127);
      setenv("TERM", "xterm", 1);
      if (plain) {
        execl(PLOVE_BINARY, "plove", "--plain", "--seed", "1", "TINY", nullptr);
      } else {
        execl(PLOVE_BINARY, "plove", "--seed", "1", "TINY", nullptr);
      }
      _exit(127);
    }
    if (pid_ > 0) terminal_ = open(ptsname(master_), O_RDWR | O_NOCTTY);  // outlives plove
  }
  ~TerminalPlay() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) close(terminal_);
    if (master_ >= 0) close(master_);
  }
  bool Started() const { return pid_ > 0 && terminal_ >= 0; }

  void Type(const std::string& keys) {
    Drain();
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  void Signal(int sig) { kill(pid_, sig); }

  // Waits (draining the screen output meanwhile) until done() is true.
  template <typename Done>
  bool WaitUntil(Done done) {
    for (auto end = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < end;) {
      if (done()) return true;
      Drain();
      std::this_thread::sleep_for(10ms);
    }
    return done();
  }

  // The wait status once plove has ended; -1 when it does not end.
  int WaitForEnd() {
    int status = -1;
    bool ended = WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
    exited_ = ended;
    return ended ? status : -1;
  }

  // The terminal as the shell would find it.
  bool IsRestored() const {
    termios modes{};
    if (tcgetattr(terminal_, &modes) != 0) return false;
    return (modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHO) != 0;
  }

 private:
  void Drain() {
    char buffer[4096];
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0) return;
      if (read(master_, buffer, sizeof buffer) <= 0) return;
    }
  }

  pid_t pid_ = -1;
  int master_ = -1, terminal_ = -1;
  bool exited_ = false;
};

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

TEST_F(TerminalSignalsTest, InterruptDoesNotEndTheGame) {
  TerminalPlay play(game_.Dir().Path(), false);
  if (!play.Started()) GTEST_SKIP() << "this machine has no pseudo-terminals";
  PlayScriptAndLook(play, [&](const std::string& t) { return ScriptHolds(t); });
  play.Signal(SIGINT);
  play.Type("\003");  // Ctrl-C typed is only a key
  play.Type("\bn\r");
  ASSERT_TRUE(play.WaitUntil([&] { return ScriptHolds("Cellar"); }));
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
