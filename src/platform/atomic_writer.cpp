#include "platform/atomic_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/folders.h"
#include "platform/signal_safe.h"
#include "platform/temporaries.h"

namespace plove {

namespace {

// Makes a rename into dir durable; a failure here loses nothing already
// written, so it is not reported.
void SyncDirectory(const std::string& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a path ends at once its symbolic links are followed (as far as
// they go: a link to a file not yet there ends at that name).
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(4096, '\0');
    ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) return path;
    link.resize(static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : JoinPath(DirectoryOf(path), link);
  }
  return path;
}

std::string BaseNameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a new file gets from the umask.
mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool AtomicWriter::Fail(const std::string& why) {
  if (error_.empty()) error_ = "cannot write " + path_ + ": " + why;
  return false;
}

// Whether the file at path (links followed already where they may be) may
// be replaced: nothing there yet, or an ordinary file this program could
// write. Nothing is opened that could block: the name is looked at first,
// and only an ordinary file is opened, without blocking, to ask.
bool AtomicWriter::CanReplace(const std::string& path, Links links) {
  struct stat st {};
  // A missing folder on the way is told by the caller.
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR || Fail(std::strerror(errno));
  if (S_ISLNK(st.st_mode) && links == Links::Refuse) return Fail("it is a symbolic link");
  if (!S_ISREG(st.st_mode)) return Fail("it is not an ordinary file");
  // A file its owner made read-only stays so, even for root.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Fail(std::strerror(EACCES));
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Fail(std::strerror(errno));
  const bool ordinary = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return ordinary || Fail("it is not an ordinary file");
}

bool AtomicWriter::Begin(const std::string& path, Links links) {
  Abort();
  path_ = path;
  error_.clear();
  held_.clear();
  finished_ = false;
  target_ = links == Links::Follow ? FollowLinks(path) : path;
  if (!CanReplace(target_, links)) return false;
  struct stat st {};
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  const std::string dir = DirectoryOf(target_);
  struct stat dirStat {};
  if (::stat(dir.c_str(), &dirStat) != 0 || !S_ISDIR(dirStat.st_mode))
    return Fail("there is no directory " + dir);
  temp_ = JoinPath(dir, "." + BaseNameOf(target_) + ".XXXXXX");
  SignalsHeld held;
  fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    temp_.clear();
    return Fail(std::strerror(errno));
  }
  slot_ = HoldTemporary(temp_, false);
  // mkstemp makes the file private: a replaced file keeps its own mode, a
  // new one gets the mode any new file gets.
  ::fchmod(fd_, exists ? (st.st_mode & 07777) : NewFileMode());
  return true;
}

bool AtomicWriter::WriteHeld() {
  if (fd_ < 0 || !error_.empty()) return false;
  bool ok = WriteFully(fd_, held_.data(), held_.size());
  held_.clear();
  return ok || Fail(std::strerror(errno != 0 ? errno : EIO));
}

void AtomicWriter::Write(std::string_view bytes) {
  if (fd_ < 0 || !error_.empty()) return;
  held_.append(bytes);
  if (held_.size() >= 65536) WriteHeld();
}

void AtomicWriter::WriteLine(std::string_view line) {
  Write(line);
  Write("\n");
}

int AtomicWriter::Descriptor() {
  return WriteHeld() ? fd_ : -1;
}

bool AtomicWriter::Finish() {
  if (finished_) return error_.empty();
  if (fd_ < 0) return Fail("nothing was opened");
  bool ok = WriteHeld();
  if (ok && ::fsync(fd_) != 0) ok = Fail(std::strerror(errno));
  if (::close(fd_) != 0 && ok) ok = Fail(std::strerror(errno));
  fd_ = -1;
  finished_ = true;
  return ok;
}

bool AtomicWriter::Commit() {
  if (!Finish()) {
    Abort();
    return false;
  }
  if (!temp_.empty()) {
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
      Fail(std::strerror(errno));
      Abort();
      return false;
    }
    // Emptied only now: a signal before the rename still finds the file.
    ReleaseTemporary(slot_);
    temp_.clear();
    SyncDirectory(DirectoryOf(target_));
  }
  return true;
}

void AtomicWriter::Abort() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  ReleaseTemporary(slot_);  // only now: a signal before the unlink still finds the file
  temp_.clear();
  held_.clear();
}

}  // namespace plove
