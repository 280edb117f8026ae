// The terminal's cursor: the PC's underline while it is shown, and the
// terminal's own shape back on every way out, read from a pseudo-terminal.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "database/game_files.h"
#include "platform/terminal_console.h"

// Last: terminfo's names are macros.
#include <curses.h>
#include <term.h>

namespace plove {
namespace {

TEST(TerminalCursorTest, UnderlineBySsAndTheTerminalsOwnShapeBySe) {
  struct Case {
    const char* ss;
    const char* se;
    CursorShapeSequences sequences;
  };
  const Case cases[] = {
      {"\033[%p1%d q", "\033[2 q", {"\033[4 q", "\033[2 q"}},
      {"\033[%p1%d q", nullptr, {}},  // no way back: the shape is left alone
      {nullptr, "\033[2 q", {}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    CursorShapeSequences got = CursorShapeSequencesOf(c.ss, c.se);
    EXPECT_EQ(got.underline, c.sequences.underline) << (c.ss ? c.ss + 1 : "none");
    EXPECT_EQ(got.reset, c.sequences.reset) << (c.se ? c.se + 1 : "none");
  }
}

#ifdef PLOVE_BINARY

using testing::GameFiles;
using testing::TempDir;

// The cursor sequences of a terminal type by the terminfo database here.
CursorShapeSequences SequencesOfTerminal(const char* type) {
  int error = 0;
  if (setupterm(type, -1, &error) != OK) return {};
  auto capability = [](const char* name) -> const char* {
    char* value = tigetstr(name);
    return value == reinterpret_cast<char*>(-1) ? nullptr : value;
  };
  CursorShapeSequences sequences = CursorShapeSequencesOf(capability("Ss"), capability("Se"));
  del_curterm(cur_term);
  return sequences;
}

struct TerminalRun {
  bool ran = false;
  std::string output;  // everything plove wrote to the terminal
  int status = -1;
};

enum class Ending { Keys, Terminate };

// Runs plove on GAME in dir on an 80 x 25 pseudo-terminal of the given
// type. Once plove has written `ready` it types keys, or sends SIGTERM.
TerminalRun RunOnTerminal(const TempDir& dir, const char* type, const std::string& ready,
                          Ending ending, const std::string& keys = "") {
  TerminalRun run;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return run;
  if (pid == 0) {
    if (chdir(dir.Path().c_str()) != 0) _exit(126);
    setenv("TERM", type, 1);
    execl(PLOVE_BINARY, PLOVE_BINARY, "GAME", static_cast<char*>(nullptr));
    _exit(127);
  }
  run.ran = true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool started = false;
  for (;;) {
    if (!started && run.output.find(ready) != std::string::npos) {
      started = true;
      if (ending == Ending::Terminate) {
        kill(pid, SIGTERM);
      } else if (write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        break;
      }
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      ADD_FAILURE() << "plove did not end:\n" << run.output;
      break;
    }
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // the program has ended and closed the terminal
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(master);
  waitpid(pid, &run.status, 0);
  return run;
}

class TerminalCursorRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    underline = SequencesOfTerminal("xterm-256color");
    if (underline.underline.empty()) GTEST_SKIP() << "no terminfo entry with Ss and Se here";
    RoomRecord hall;
    hall.Name = "Hall";
    hall.RoomVerb = "none";
    files.rooms = {hall};
    for (int k = 1; k <= 60; ++k) files.descriptions.push_back("Text " + std::to_string(k) + ".");
    files.authorLine = "FALSE";
    files.Write(dir, "GAME");
  }
  // The underline was asked for, and the terminal's own shape came after
  // it, at the end.
  void ExpectUnderlineThenReset(const TerminalRun& run) {
    ASSERT_TRUE(run.ran) << "no pseudo-terminal";
    std::size_t asked = run.output.rfind(underline.underline);
    std::size_t reset = run.output.rfind(underline.reset);
    ASSERT_NE(asked, std::string::npos) << run.output;
    ASSERT_NE(reset, std::string::npos) << run.output;
    EXPECT_GT(reset, asked) << run.output;
  }

  CursorShapeSequences underline;
  TempDir dir;
  GameFiles files;
};

TEST_F(TerminalCursorRunTest, UnderlineWhileTypingAndTheOwnShapeAfterQuitting) {
  TerminalRun run =
      RunOnTerminal(dir, "xterm-256color", underline.underline, Ending::Keys, "quit\ry\r");
  ExpectUnderlineThenReset(run);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_NE(run.output.find("quitting game"), std::string::npos) << run.output;
}

TEST_F(TerminalCursorRunTest, TheOwnShapeBackWhenTerminated) {
  ExpectUnderlineThenReset(
      RunOnTerminal(dir, "xterm-256color", underline.underline, Ending::Terminate));
}

TEST_F(TerminalCursorRunTest, TheOwnShapeBackWhenAGameFileCannotBeRead) {
  TempDir broken;
  broken.Write("GAME.D$$", "");  // the header file is missing
  TerminalRun run = RunOnTerminal(broken, "xterm-256color", "", Ending::Keys);
  ASSERT_TRUE(run.ran) << "no pseudo-terminal";
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
  EXPECT_NE(run.output.find(underline.reset), std::string::npos) << run.output;
}

TEST_F(TerminalCursorRunTest, ATerminalWithoutSsKeepsItsOwnShape) {
  if (!SequencesOfTerminal("vt100").underline.empty()) GTEST_SKIP();
  TerminalRun run =
      RunOnTerminal(dir, "vt100", "version " PLOVE_VERSION, Ending::Keys, "quit\ry\r");
  ASSERT_TRUE(run.ran) << "no pseudo-terminal";
  EXPECT_NE(run.output.find("quitting game"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(underline.underline), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(underline.reset), std::string::npos) << run.output;
}

#endif

}  // namespace
}  // namespace plove
