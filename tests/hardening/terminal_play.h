// plove on the slave side of an 80 x 25 pseudo-terminal: the test types on
// the master side and reads what the program shows.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace plove::hardening {

class TerminalPlay {
 public:
  // Runs "plove [--plain] --seed 1 TINY" in dir with TERM=xterm and the
  // the given environment on top (an empty value unsets the name).
  TerminalPlay(const std::string& dir, bool plain,
               const std::vector<std::pair<std::string, std::string>>& environment = {},
               const std::string& game = "TINY");
  ~TerminalPlay();
  TerminalPlay(const TerminalPlay&) = delete;
  TerminalPlay& operator=(const TerminalPlay&) = delete;

  bool Started() const { return pid_ > 0 && terminal_ >= 0; }

  void Type(const std::string& keys);
  void Signal(int sig);

  // Waits (reading the screen output meanwhile) until done() is true.
  template <typename Done>
  bool WaitUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    for (auto end = std::chrono::steady_clock::now() + limit;
         std::chrono::steady_clock::now() < end;) {
      if (done()) return true;
      Drain();
      Sleep();
    }
    return done();
  }
  // True once what plove wrote to the terminal holds text.
  bool Shows(const std::string& text) {
    return WaitUntil([&] { return output_.find(text) != std::string::npos; });
  }

  // The wait status once plove has ended; -1 when it does not end.
  int WaitForEnd();
  // The terminal as the shell would find it.
  bool IsRestored() const;
  // Everything plove wrote to the terminal so far.
  const std::string& Output() const { return output_; }

 private:
  void Drain();
  static void Sleep();

  pid_t pid_ = -1;
  int master_ = -1, terminal_ = -1;
  bool exited_ = false;
  std::string output_;
};

}  // namespace plove::hardening
