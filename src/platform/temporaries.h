// The temporary files and folders the program makes, removed by a signal
// that ends it too.
#pragma once

#include <string>

namespace plove {

// A folder of the program's own in the system's temporary folder (TMPDIR),
// removed with the files in it when the object goes, or when a signal ends
// the program first. Throws std::runtime_error when it cannot be made.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);  // the folder is named PREFIX-XXXXXX
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int slot_ = -1;
};

// For the exit path of a signal: removes the temporary files of every
// AtomicWriter not yet committed and every TemporaryFolder. Uses only what
// a signal handler may use.
void RemoveTemporariesOnSignal();

// For this floor's writers: notes the temporary file or folder at path for
// RemoveTemporariesOnSignal, while signals are held (SignalsHeld); the slot
// it holds, or -1 (all full, or a path too long: the file is then only
// removed on the ordinary ways out).
int HoldTemporary(const std::string& path, bool folder);
// Forgets the slot (then -1), before its file is put in place or removed.
void ReleaseTemporary(int& slot);

}  // namespace plove
