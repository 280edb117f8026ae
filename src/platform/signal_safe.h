// What the writers that a signal may interrupt share: a write that a
// signal handler may make, and the signals held while a handler must wait.
#pragma once

#include <signal.h>

#include <cstddef>

namespace plove {

// Writes all of data to fd; false on an error. Safe in a signal handler.
bool WriteFully(int fd, const char* data, std::size_t size);

// Keeps the signals that end the program by a handler waiting: while a
// transcript's buffer is written and emptied, so that the handler never
// writes the same bytes a second time, and while a temporary file is made
// and noted, so that none is made that the handler would not know of.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace plove
