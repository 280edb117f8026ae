/*
 * Retries writes until all bytes are out, and blocks the ending signals for an object's lifetime.
 */
#include "platform/signal_safe.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace plove {

bool WriteFully(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of nothing counts as failure, or the loop could spin.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

SignalsHeld::SignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&held, sig);
  ::pthread_sigmask(SIG_BLOCK, &held, &before_);
}

// Restores the earlier mask rather than unblocking, so nested holds work.
SignalsHeld::~SignalsHeld() {
  ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace plove
