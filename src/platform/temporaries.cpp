#include "platform/temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/folders.h"
#include "platform/signal_safe.h"

namespace plove {

namespace {

// The temporary files and folders in use, for a signal handler to remove.
// A slot is claimed (kFilling), its path copied in, then marked kHeld; the
// handler touches only held slots, and a slot is emptied before its file
// is put in place or removed.
enum SlotState : int { kFree, kFilling, kHeld };
struct TemporarySlot {
  std::atomic<int> state{kFree};
  bool folder = false;
  char path[4096];
};
constexpr std::size_t kTemporarySlots = 16;  // a packed game's files and a folder
TemporarySlot g_temporaries[kTemporarySlots];

}  // namespace

int HoldTemporary(const std::string& path, bool folder) {
  for (std::size_t i = 0; i < kTemporarySlots; ++i) {
    TemporarySlot& slot = g_temporaries[i];
    if (path.size() >= sizeof slot.path) return -1;
    int free = kFree;
    if (!slot.state.compare_exchange_strong(free, kFilling)) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.folder = folder;
    slot.state.store(kHeld, std::memory_order_release);
    return static_cast<int>(i);
  }
  return -1;
}

void ReleaseTemporary(int& slot) {
  if (slot >= 0) g_temporaries[slot].state.store(kFree, std::memory_order_release);
  slot = -1;
}

namespace {

// Removes a folder and the files in it (a temporary folder holds no
// others). Uses only what a signal handler may use.
void RemoveFolder(const char* path) {
#ifdef __linux__
  const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir >= 0) {
    alignas(dirent64) char entries[4096];
    ssize_t n = 0;
    while ((n = ::getdents64(dir, entries, sizeof entries)) > 0) {
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const dirent64*>(entries + at);
        const bool dots = std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0;
        if (!dots) ::unlinkat(dir, e->d_name, 0);
        at += e->d_reclen;
      }
    }
    ::close(dir);
  }
#endif
  ::rmdir(path);
}

}  // namespace

void RemoveTemporariesOnSignal() {
  for (TemporarySlot& slot : g_temporaries) {
    if (slot.state.load(std::memory_order_acquire) != kHeld) continue;
    if (slot.folder) {
      RemoveFolder(slot.path);
    } else {
      ::unlink(slot.path);
    }
  }
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      JoinPath(base != nullptr && *base != '\0' ? base : "/tmp", prefix + "-XXXXXX");
  SignalsHeld held;
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a folder in " + DirectoryOf(pattern) + ": " +
                             std::strerror(errno));
  path_ = std::move(pattern);
  slot_ = HoldTemporary(path_, true);
}

TemporaryFolder::~TemporaryFolder() {
  RemoveFolder(path_.c_str());
  ReleaseTemporary(slot_);
}

}  // namespace plove
