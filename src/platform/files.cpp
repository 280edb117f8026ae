#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace plove {

namespace {

constexpr char kEndMark = 26;  // Ctrl-Z, DOS's end-of-text mark

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool IsOrdinaryFile(const std::string& path, Links links = Links::Follow) {
  struct stat st {};
  const int found = links == Links::Follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  return found == 0 && S_ISREG(st.st_mode);
}

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// Makes a rename into dir durable; a failure here loses nothing already
// written, so it is not reported.
void SyncDirectory(const std::string& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes all of data to fd; false on an error. Safe in a signal handler.
bool WriteFully(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool OpenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The descriptors below are open, so this one is the lowest free.
    int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened == fd) continue;
    if (opened >= 0) ::close(opened);
    return false;
  }
  return true;
}

bool FileExists(const std::string& path, Links links) {
  // Readable as opening it would find it, without opening it.
  return IsOrdinaryFile(path, links) && ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0;
}

namespace {

// path opened for reading when it is an ordinary file, else -1; `there`
// tells whether an ordinary file of that name is there (one that cannot be
// opened is). Not blocking: a FIFO or a device in a game file's place is
// refused.
int OpenOrdinaryFile(const std::string& path, struct stat& st, bool& there, Links links) {
  const int noLinks = links == Links::Refuse ? O_NOFOLLOW : 0;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | noLinks);
  if (fd < 0) {
    there = errno != ENOENT && IsOrdinaryFile(path, links);
    return -1;
  }
  there = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (there) return fd;
  ::close(fd);
  return -1;
}

// The file FindFileIgnoringCase finds, opened by the one call that tells
// whether it is there: a name that is missing is looked for in its folder,
// and one that is there costs no look before the opening. path is set to
// the file's path, or dir/name when there is none; -1 when none is opened.
int OpenIgnoringCase(const std::string& dir, const std::string& name, std::string& path,
                     struct stat& st, Links links) {
  path = JoinPath(dir, name);
  bool there = false;
  int fd = OpenOrdinaryFile(path, st, there, links);
  if (fd >= 0 || there) return fd;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return -1;
  while (dirent* e = ::readdir(d)) {
    if (!SameIgnoringCase(e->d_name, name) || e->d_name == name) continue;
    std::string other = JoinPath(dir, e->d_name);
    fd = OpenOrdinaryFile(other, st, there, links);
    if (fd >= 0 || there) {
      path = std::move(other);
      break;
    }
  }
  ::closedir(d);
  return fd;
}

}  // namespace

std::string FindFileIgnoringCase(const std::string& dir, const std::string& name, Links links) {
  std::string exact = JoinPath(dir, name);
  if (IsOrdinaryFile(exact, links)) return exact;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return exact;
  std::string found = exact;
  while (dirent* e = ::readdir(d)) {
    if (SameIgnoringCase(e->d_name, name) && IsOrdinaryFile(JoinPath(dir, e->d_name), links)) {
      found = JoinPath(dir, e->d_name);
      break;
    }
  }
  ::closedir(d);
  return found;
}

std::vector<std::string> ListFilesWithExtension(const std::string& dir, std::string_view ext) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (name.size() <= ext.size()) continue;
    if (!SameIgnoringCase(name.substr(name.size() - ext.size()), ext)) continue;
    if (!IsOrdinaryFile(JoinPath(dir, e->d_name), Links::Refuse)) continue;
    names.emplace_back(name);
  }
  ::closedir(d);
  return names;
}

std::vector<std::string> SubdirectoriesOf(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::stat(JoinPath(dir, e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      names.emplace_back(name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

std::string ProgramDirectory() {
  char path[4096];  // not a string of that size, which would be cleared first
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) return "";
  return DirectoryOf(std::string(path, static_cast<std::size_t>(n)));
}

std::uint64_t FreeSpace(const std::string& dir) {
  struct statvfs st {};
  if (::statvfs(dir.empty() ? "." : dir.c_str(), &st) != 0)
    return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

namespace {

// Reads the rest of an open file into bytes (st: its status) and closes it;
// false for more than most bytes, which are never all read.
bool ReadOpenFile(int fd, const struct stat& st, FileBytes& bytes, std::uint64_t most) {
  if (st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) > most) {
    ::close(fd);
    return false;
  }
  // The size is taken first, so the bytes are read once, straight into place.
  std::size_t size = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  bytes.resize(size);
  std::size_t done = 0;
  char more[4096];  // past the size taken: a file without a size (a size-0 one)
  bool ok = true;
  while (size == 0 || done < size) {
    const bool full = done == bytes.size();
    ssize_t n =
        full ? ::read(fd, more, sizeof more) : ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (full) bytes.append(more, more + n);
    done += static_cast<std::size_t>(n);
    if (done > most) {
      ok = false;
      break;
    }
  }
  ::close(fd);
  bytes.resize(done);
  return ok;
}

}  // namespace

bool ReadWholeFile(const std::string& path, FileBytes& bytes, Links links, std::uint64_t most) {
  bytes.clear();
  struct stat st {};
  bool there = false;
  int fd = OpenOrdinaryFile(path, st, there, links);
  return fd >= 0 && ReadOpenFile(fd, st, bytes, most);
}

void FileBytes::resize(std::size_t n) {
  if (n > capacity_ || !bytes_) {
    std::size_t capacity = std::max(n, 2 * capacity_);
    std::unique_ptr<std::uint8_t[]> more(new std::uint8_t[capacity + 1]);
    if (size_ > 0) std::memcpy(more.get(), bytes_.get(), size_);
    bytes_ = std::move(more);
    capacity_ = capacity;
  }
  size_ = n;
  bytes_[n] = 0;
}

void FileBytes::append(const char* first, const char* last) {
  const std::size_t old = size_;
  resize(old + static_cast<std::size_t>(last - first));
  std::memcpy(data() + old, first, static_cast<std::size_t>(last - first));
}

// ---- RecordFile ----

bool RecordFile::Open(const std::string& path, std::size_t recordSize, std::size_t block) {
  Close();
  path_ = path;
  if (recordSize == 0 || block == 0) return false;
  struct stat st {};
  bool there = false;
  const int fd = OpenOrdinaryFile(path, st, there, Links::Follow);
  return Adopt(fd, st.st_size, recordSize, block);
}

bool RecordFile::OpenIgnoringCase(const std::string& dir, const std::string& name,
                                  std::size_t recordSize, std::size_t block) {
  Close();
  if (recordSize == 0 || block == 0) return false;
  struct stat st {};
  const int fd = plove::OpenIgnoringCase(dir, name, path_, st, Links::Follow);
  return Adopt(fd, st.st_size, recordSize, block);
}

bool RecordFile::Adopt(int fd, std::int64_t size, std::size_t recordSize, std::size_t block) {
  if (fd < 0) return false;
  fd_ = fd;
  blockSize_ = block;
  recordSize_ = recordSize;
  size_ = static_cast<std::uint64_t>(size);
  std::uint64_t records = size_ / recordSize;
  count_ = static_cast<std::int32_t>(
      std::min<std::uint64_t>(records, std::numeric_limits<std::int32_t>::max()));
  return true;
}

void RecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  count_ = 0;
  block_.clear();
  blockStart_ = 0;
}

bool RecordFile::ReadBlock(std::uint64_t from, std::uint64_t to) {
  // From the record on: a record never lies across two reads, and the
  // buffer keeps one size.
  blockStart_ = from;
  const std::uint64_t size =
      std::max<std::uint64_t>(std::min<std::uint64_t>(blockSize_, size_ - from), to - from);
  block_.resize(size);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n =
        ::pread(fd_, block_.data() + done, size - done, static_cast<off_t>(blockStart_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  block_.resize(done);
  return blockStart_ + done >= to;
}

const std::uint8_t* RecordFile::Records(std::int32_t index, std::int32_t& held) {
  if (fd_ < 0 || index < 0 || index >= count_) return nullptr;
  const std::uint64_t from = static_cast<std::uint64_t>(index) * recordSize_;
  const std::uint64_t to = from + recordSize_;
  const bool inBlock = from >= blockStart_ && to <= blockStart_ + block_.size();
  if (!inBlock && !ReadBlock(from, to)) {
    block_.clear();
    return nullptr;
  }
  const std::uint64_t at = from - blockStart_;
  held = static_cast<std::int32_t>((block_.size() - at) / recordSize_);
  return block_.data() + at;
}

bool RecordFile::Read(std::int32_t index, void* buf) {
  std::int32_t held = 0;
  const std::uint8_t* record = Records(index, held);
  if (record != nullptr) std::memcpy(buf, record, recordSize_);
  return record != nullptr;
}

// ---- TextFile ----

namespace {

// Where a text ends: at its end mark, when it has one.
std::size_t EndMarkAt(const FileBytes& text) {
  const std::uint8_t* start = text.data();
  const void* mark = text.size() > 0 ? std::memchr(start, kEndMark, text.size()) : nullptr;
  return mark != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(mark) - start)
                         : text.size();
}

}  // namespace

bool TextFile::Open(const std::string& path, Links links, std::uint64_t most) {
  path_ = path;
  return Take(ReadWholeFile(path, text_, links, most));
}

bool TextFile::OpenIgnoringCase(const std::string& dir, const std::string& name, Links links,
                                std::uint64_t most) {
  text_.clear();
  struct stat st {};
  int fd = plove::OpenIgnoringCase(dir, name, path_, st, links);
  return Take(fd >= 0 && ReadOpenFile(fd, st, text_, most));
}

bool TextFile::Take(bool read) {
  lines_ = 0;
  text_.resize(read ? EndMarkAt(text_) : 0);
  next_ = Text();
  end_ = next_ + text_.size();
  return read;
}

bool TextFile::ReadLine(std::string& line) {
  std::string_view view;
  if (!ReadLine(view)) return false;
  line.assign(view);
  return true;
}

// ---- Temporary files and folders ----

namespace {

// Keeps the signals that end the program by a handler waiting: while a
// transcript's buffer is written and emptied, so that the handler never
// writes the same bytes a second time, and while a temporary file is made
// and noted, so that none is made that the handler would not know of.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&held, sig);
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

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

// The slot that now holds path, or -1 (all full, or a path too long: the
// file is then only removed on the ordinary ways out).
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

void TreatFileSizeLimitAsFullDisk() {
  std::signal(SIGXFSZ, SIG_IGN);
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

// ---- AtomicWriter ----

namespace {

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

bool ReadStream(const std::string& path, std::string& text, std::string& why) {
  text.clear();
  const bool standardInput = path == "-";
  int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  char buf[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buf, sizeof buf)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  if (n < 0) why = std::strerror(errno);
  if (!standardInput) ::close(fd);
  return n == 0;
}

// ---- AppendFile ----

namespace {

constexpr int kTranscriptFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

// A transcript is an ordinary file under this one name. A FIFO (opened
// without blocking, so it cannot hang the game), a device, a link or a
// second name of some other file in its place is refused: writing there
// would change a file that is not the transcript.
bool IsTranscriptFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

int OpenTranscript(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | kTranscriptFlags, 0666);
  // Reading is only for the end mark: a file that may only be written is
  // appended to with its mark left in place.
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | kTranscriptFlags, 0666);
  if (fd < 0) return -1;
  if (!IsTranscriptFile(fd)) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// How many of the last bytes are the end UNSCRIPT gives a transcript: the
// mark and a line end ("\n" as we write it, "\r\n" as DOS did); 0 when
// the file does not end so.
std::size_t EndMarkLength(std::string_view tail) {
  for (std::string_view end : {"\x1A\r\n", "\x1A\n"}) {
    if (tail.size() >= end.size() && tail.substr(tail.size() - end.size()) == end)
      return end.size();
  }
  return 0;
}

// The file's size without the end a closed transcript has; -1 when the
// file does not end so.
off_t SizeBeforeEndMark(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size <= 0) return -1;
  char tail[3];  // the longest end
  const off_t from = st.st_size > 3 ? st.st_size - 3 : 0;
  const auto want = static_cast<std::size_t>(st.st_size - from);
  if (::pread(fd, tail, want, from) != static_cast<ssize_t>(want)) return -1;
  std::size_t mark = EndMarkLength(std::string_view(tail, want));
  return mark > 0 ? st.st_size - static_cast<off_t>(mark) : -1;
}

// Takes off the end mark that ends the file, so that a transcript closed
// earlier goes on without the mark in the middle; a mark with anything
// after it is not the end of this transcript and stays. Each game holds a
// shared lock while its transcript is open, and the cut needs the file to
// itself: another game writing the same file may add its text after the
// mark at any moment. True when the mark was taken off.
bool CutEndMark(int fd) {
  bool cut = false;
  // A file system without locks leaves the cut as it would be without them.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
    off_t size = SizeBeforeEndMark(fd);
    cut = size >= 0 && ::ftruncate(fd, size) == 0;
  }
  // Held until the file is closed; when another game is cutting just now,
  // this game writes without it.
  ::flock(fd, LOCK_SH | LOCK_NB);
  return cut;
}

// The open append files, for the signal handler. A slot is filled before
// the file is used and emptied before it is closed.
constexpr std::size_t kMaxAppendFiles = 4;
std::atomic<AppendFile*> g_openAppendFiles[kMaxAppendFiles];

}  // namespace

bool AppendFile::Open(const std::string& path) {
  Close();
  fd_ = OpenTranscript(path);
  failed_ = false;
  if (fd_ < 0) return false;
  CutEndMark(fd_);  // a mark left in place loses nothing
  for (auto& slot : g_openAppendFiles) {
    AppendFile* empty = nullptr;
    if (slot.compare_exchange_strong(empty, this)) break;
  }
  return true;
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
