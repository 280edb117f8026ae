// A file written at its end, a byte at a time, that a fatal signal's
// handler can write out: the transcript's file.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace plove {

// For the exit path of a fatal signal: writes what every open AppendFile
// holds and closes it. Uses only what a signal handler may use.
void CloseAppendFilesOnSignal();

// A file opened for appending, written byte by byte into a buffer of its
// own (the transcript's file, console/script.h). Flush writes the buffer through; a fatal signal
// may come at any moment, so the buffer is one that a signal handler can write out too
// (CloseAppendFilesOnSignal).
class AppendFile {
 public:
  AppendFile() = default;
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;
  ~AppendFile() { Close(); }

  // Opens for appending (creating the file when missing); false, at once,
  // when path is anything but an ordinary file with that one name (a FIFO,
  // a device, a symbolic link, a file with other names).
  bool Open(const std::string& path);
  bool IsOpen() const { return fd_ >= 0; }
  // Locks the open file for this AppendFile alone; false when another
  // holds a lock on it (a file system that keeps no locks gives true).
  bool LockAlone();
  // Holds the open file shared with others, until it is closed; when
  // another holds it alone just now, nothing.
  void LockShared();
  // Takes end off the open file when the file ends with it; false when it
  // does not, or cannot be read or cut.
  bool CutEnd(std::string_view end);
  void Write(std::string_view bytes);
  void Write(char c);
  bool Flush();  // writes the buffer through; false once any write has failed
  bool Failed() const { return failed_; }
  bool Close();  // false when a write or the close failed

 private:
  friend void CloseAppendFilesOnSignal();
  static constexpr std::size_t kBufferSize = 4096;

  int fd_ = -1;
  std::atomic<std::size_t> held_{0};  // bytes of buffer_ not yet written
  bool failed_ = false;
  // Last, and read up to held_ only: a game that keeps no transcript never
  // touches the buffer's memory.
  std::array<char, kBufferSize> buffer_;
};

}  // namespace plove
