// Reading a file whole: its bytes, from a file found by name or read as a
// stream.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/folders.h"

namespace plove {

// A file read whole may be no larger than this, unless its reader says less.
constexpr std::uint64_t kAnySize = ~std::uint64_t{0};

// The bytes of a file read whole. Unlike a vector, it does not clear the
// room it makes: the read fills it at once, and a full-size game's record
// files are some hundred kilobytes. Once it has been sized (resize, a read),
// a NUL stands just past the last byte, so that a text can be read up to
// its end without a bound to test.
class FileBytes {
 public:
  std::size_t size() const { return size_; }
  std::uint8_t* data() { return bytes_.get(); }
  const std::uint8_t* data() const { return bytes_.get(); }
  void clear() {
    size_ = 0;
    if (bytes_) bytes_[0] = 0;
  }
  void resize(std::size_t n);
  void append(const char* first, const char* last);

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0, capacity_ = 0;  // capacity_ without the NUL's byte
};

// Reads a whole file into bytes; false when it cannot be opened or read,
// or holds more than most bytes.
bool ReadWholeFile(const std::string& path, FileBytes& bytes, Links links = Links::Follow,
                   std::uint64_t most = kAnySize);

// For the readers of this floor: reads the rest of an open file into bytes
// (st: its status) and closes it; false for more than most bytes, which
// are never all read.
bool ReadOpenFile(int fd, const struct stat& st, FileBytes& bytes, std::uint64_t most);

// Reads all of a file that is read as a stream (a FIFO and a device too),
// or of standard input for "-". False with why set (strerror's text).
bool ReadStream(const std::string& path, std::string& text, std::string& why);

}  // namespace plove
