/*
 * Forks plove onto a pseudo-terminal and gathers what it writes in output_. Nothing reads in the
 * background: output arrives only when Type, WaitUntil or WaitForEnd calls Drain. The parent also
 * holds the slave side open, so the terminal's modes can be examined after plove has ended.
 */
#include "hardening/terminal_play.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace plove::hardening {

TerminalPlay::TerminalPlay(const std::string& dir, bool plain,
                           const std::vector<std::pair<std::string, std::string>>& environment,
                           const std::string& game) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm", 1);
    // Applied after the default TERM, so an entry for TERM replaces it.
    for (const auto& [name, value] : environment) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    if (plain) {
      execl(PLOVE_BINARY, "plove", "--plain", "--seed", "1", game.c_str(), nullptr);
    } else {
      execl(PLOVE_BINARY, "plove", "--seed", "1", game.c_str(), nullptr);
    }
    // Reached only when execl fails; the child must not return into the test runner.
    _exit(127);
  }
  // O_NOCTTY keeps this from becoming the test's own controlling terminal.
  if (pid_ > 0) terminal_ = open(ptsname(master_), O_RDWR | O_NOCTTY);  // outlives plove
}

TerminalPlay::~TerminalPlay() {
  // Once WaitForEnd has reaped the child, its pid may belong to another process and must not be
  // killed.
  if (pid_ > 0 && !exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (terminal_ >= 0) close(terminal_);
  if (master_ >= 0) close(master_);
}

void TerminalPlay::Type(const std::string& keys) {
  Drain();
  ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

void TerminalPlay::Signal(int sig) {
  kill(pid_, sig);
}

int TerminalPlay::WaitForEnd() {
  int status = -1;
  bool ended = WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
  exited_ = ended;
  // Collects what plove wrote between the last poll and its end.
  Drain();
  return ended ? status : -1;
}

bool TerminalPlay::IsRestored() const {
  termios modes{};
  if (tcgetattr(terminal_, &modes) != 0) return false;
  return (modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHO) != 0;
}

void TerminalPlay::Drain() {
  char buffer[4096];
  for (;;) {
    pollfd p{master_, POLLIN, 0};
    // A timeout of 0 makes poll return at once, so Drain takes what is there and never waits for
    // more.
    if (poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0) return;
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return;
    output_.append(buffer, static_cast<std::size_t>(n));
  }
}

void TerminalPlay::Sleep() {
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace plove::hardening
