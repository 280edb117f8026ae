/*
 * Reads files whole into memory, in two ways. ReadWholeFile takes an ordinary file, sizes
 * FileBytes from its status and reads straight into it; ReadStream knows no size and appends to a
 * string until the end. Both retry a read that a signal interrupts.
 */
#include "platform/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/folders.h"

namespace plove {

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
  // A file with a size is done once that many bytes are in; one that reports 0 is read until read
  // gives 0.
  while (size == 0 || done < size) {
    const bool full = done == bytes.size();
    ssize_t n =
        full ? ::read(fd, more, sizeof more) : ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // An end before the size taken is no failure; the last resize trims the bytes to what came.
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

bool ReadWholeFile(const std::string& path, FileBytes& bytes, Links links, std::uint64_t most) {
  bytes.clear();
  struct stat st {};
  bool there = false;
  int fd = OpenOrdinaryFile(path, st, there, links);
  return fd >= 0 && ReadOpenFile(fd, st, bytes, most);
}

void FileBytes::resize(std::size_t n) {
  // The second test gives even resize(0) on a new object its one byte for the NUL.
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
  // Kept because resize changes size_; it may also free the old bytes, so first must not point
  // into them.
  const std::size_t old = size_;
  resize(old + static_cast<std::size_t>(last - first));
  std::memcpy(data() + old, first, static_cast<std::size_t>(last - first));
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
  // Taken before close, which may change errno.
  if (n < 0) why = std::strerror(errno);
  if (!standardInput) ::close(fd);
  return n == 0;
}

}  // namespace plove
