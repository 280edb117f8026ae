#include "platform/append_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/signal_safe.h"

namespace plove {

namespace {

constexpr int kAppendFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

// An append file is an ordinary file under this one name. A FIFO (opened
// without blocking, so it cannot hang the game), a device, a link or a
// second name of some other file in its place is refused: writing there
// would change a file that is not the one named.
bool IsFileOfItsOwn(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

int OpenForAppending(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | kAppendFlags, 0666);
  // Reading is only for CutEnd: a file that may only be written is
  // appended to as it ends.
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | kAppendFlags, 0666);
  if (fd < 0) return -1;
  if (!IsFileOfItsOwn(fd)) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// The open append files, for the signal handler. A slot is filled before
// the file is used and emptied before it is closed.
constexpr std::size_t kMaxAppendFiles = 4;
std::atomic<AppendFile*> g_openAppendFiles[kMaxAppendFiles];

}  // namespace

bool AppendFile::Open(const std::string& path) {
  Close();
  fd_ = OpenForAppending(path);
  failed_ = false;
  if (fd_ < 0) return false;
  for (auto& slot : g_openAppendFiles) {
    AppendFile* empty = nullptr;
    if (slot.compare_exchange_strong(empty, this)) break;
  }
  return true;
}

bool AppendFile::LockAlone() {
  // A file system without locks answers as if there were no other.
  return ::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void AppendFile::LockShared() {
  ::flock(fd_, LOCK_SH | LOCK_NB);
}

bool AppendFile::CutEnd(std::string_view end) {
  struct stat st {};
  if (end.empty() || ::fstat(fd_, &st) != 0 || st.st_size < static_cast<off_t>(end.size()))
    return false;
  std::string tail(end.size(), '\0');
  const off_t from = st.st_size - static_cast<off_t>(end.size());
  return ::pread(fd_, tail.data(), tail.size(), from) == static_cast<ssize_t>(tail.size()) &&
         tail == end && ::ftruncate(fd_, from) == 0;
}

void AppendFile::Write(std::string_view bytes) {
  for (char c : bytes) Write(c);
}

void AppendFile::Write(char c) {
  if (fd_ < 0) return;
  std::size_t held = held_.load(std::memory_order_relaxed);
  if (held == kBufferSize) {
    Flush();
    held = 0;
  }
  buffer_[held] = c;
  // The byte is in place before the handler can count it.
  held_.store(held + 1, std::memory_order_release);
}

bool AppendFile::Flush() {
  if (fd_ < 0) return !failed_;
  SignalsHeld held;
  std::size_t size = held_.load(std::memory_order_acquire);
  if (!failed_ && !WriteFully(fd_, buffer_.data(), size)) failed_ = true;
  held_.store(0, std::memory_order_release);
  return !failed_;
}

bool AppendFile::Close() {
  if (fd_ < 0) return true;
  bool ok = Flush();
  for (auto& slot : g_openAppendFiles) {
    AppendFile* self = this;
    slot.compare_exchange_strong(self, nullptr);
  }
  ok = (::close(fd_) == 0) && ok;
  fd_ = -1;
  failed_ = false;
  return ok;
}

void CloseAppendFilesOnSignal() {
  for (auto& slot : g_openAppendFiles) {
    AppendFile* file = slot.exchange(nullptr);
    if (file == nullptr) continue;
    std::size_t size = file->held_.exchange(0);
    if (!file->failed_) WriteFully(file->fd_, file->buffer_.data(), size);
    ::close(file->fd_);
  }
}

}  // namespace plove
