// The one writer of whole files: a file is written whole or not at all.
#pragma once

#include <string>
#include <string_view>

#include "platform/folders.h"

namespace plove {

// Writes a file whole or not at all. An ordinary file (or a new one) is
// written under a temporary name beside it, which replaces it only when
// Commit succeeds, keeping its permissions. Only an ordinary file is
// written: a device or a FIFO is refused at once (a FIFO would hang the
// writer, a device take a save that can never be read back), and so is a
// file that may not be written or that its owner made read-only, as an
// ordinary write would refuse it. A symbolic link is refused or followed,
// its target replaced, as links says. A failed or abandoned write leaves
// the old file as it was, and a signal that ends the program removes the
// temporary file (RemoveTemporariesOnSignal).
class AtomicWriter {
 public:
  AtomicWriter() = default;
  AtomicWriter(const AtomicWriter&) = delete;
  AtomicWriter& operator=(const AtomicWriter&) = delete;
  ~AtomicWriter() { Abort(); }

  bool Begin(const std::string& path, Links links = Links::Refuse);  // false: Error() says why
  void Write(std::string_view bytes);
  void WriteLine(std::string_view line);  // appends "\n"
  // The open file, for another program to write into (what Write holds is
  // written out first); -1 when none is open.
  int Descriptor();
  // Writes out and syncs everything, without putting the file in place yet
  // (a set of files is finished first, then committed); false on an error.
  bool Finish();
  bool Commit();  // Finish, then the file in place; false on any error (then nothing changed)
  void Abort();
  // "cannot write PATH: why", after a failure.
  const std::string& Error() const { return error_; }

 private:
  bool Fail(const std::string& why);
  bool WriteHeld();
  bool CanReplace(const std::string& path, Links links);

  int fd_ = -1;
  int slot_ = -1;          // where the temporary file waits for a signal's removal
  bool finished_ = false;  // Finish done: the temporary file is whole and closed
  std::string path_;       // as given, for messages
  std::string target_;     // the file replaced, links followed
  std::string temp_;
  std::string held_;  // written, not yet passed to the file
  std::string error_;
};

}  // namespace plove
