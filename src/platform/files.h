// The file layer: the only code that opens, reads or writes files.
// Text files are read as DOS wrote them ("\r\n" or "\n" line ends, an
// optional Ctrl-Z end mark); files PLOVE writes use "\n".
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace plove {

// True when path names an ordinary file that can be opened for reading.
bool FileExists(const std::string& path);

// Looks in dir for a file whose name equals name ignoring letter case
// (games copied from DOS disks arrive as CASTLE.D$$ or castle.d$$).
// Returns the path of the file found, or dir/name when there is none.
std::string FindFileIgnoringCase(const std::string& dir, const std::string& name);

// Names (without directory) of the ordinary files in dir whose extension
// equals ext ignoring case (ext like ".SAV"), in directory order.
std::vector<std::string> ListFilesWithExtension(const std::string& dir, std::string_view ext);

// Free bytes on the file system that holds dir; a very large number when
// it cannot be measured.
std::uint64_t FreeSpace(const std::string& dir);

// Reads a whole file into bytes; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// A file of fixed-size records, opened once and read by record number.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile() { Close(); }

  bool Open(const std::string& path, std::size_t recordSize);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  // Reads record index (from 0) into buf (recordSize bytes); false past the end.
  bool Read(std::int32_t index, void* buf);
  // Whole records in the file.
  std::int32_t Count() const { return count_; }
  const std::string& Path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  std::size_t recordSize_ = 0;
  std::int32_t count_ = 0;
  std::int32_t next_ = -1;  // record the file position stands at, to skip seeks
  std::string path_;
};

// Reads a whole text file into lines at once (the files are small).
class TextFile {
 public:
  bool Open(const std::string& path);  // false when it cannot be read
  // The next line without its line end; false at the end of the file
  // (an end mark, Ctrl-Z, ends the file too).
  bool ReadLine(std::string& line);
  bool AtEnd() const { return next_ >= lines_.size(); }
  void Rewind() { next_ = 0; }                      // reads again from the first line
  std::size_t LineNumber() const { return next_; }  // lines read so far
  const std::string& Path() const { return path_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string path_;
};

// Writes a text file safely: everything goes to a temporary file beside the
// target, which replaces the target only when Commit succeeds. A failed or
// abandoned write leaves the old file as it was.
class SafeTextWriter {
 public:
  SafeTextWriter() = default;
  SafeTextWriter(const SafeTextWriter&) = delete;
  SafeTextWriter& operator=(const SafeTextWriter&) = delete;
  ~SafeTextWriter() { Abort(); }

  bool Begin(const std::string& path);
  void WriteLine(std::string_view line);  // appends "\n"
  bool Commit();  // flush, sync, rename; false on any error (then nothing changed)
  void Abort();

 private:
  std::FILE* file_ = nullptr;
  std::string path_, temp_;
  bool failed_ = false;
};

// For the exit path of a fatal signal: writes what every open AppendFile
// holds and closes it. Uses only what a signal handler may use.
void CloseAppendFilesOnSignal();

// The transcript file: opened for appending, written byte by byte into a
// buffer of its own. Flush writes the buffer through; a fatal signal may
// come at any moment, so the buffer is one that a signal handler can write
// out too (CloseAppendFilesOnSignal).
class AppendFile {
 public:
  AppendFile() = default;
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;
  ~AppendFile() { Close(); }

  // Opens for appending (creating the file when missing). When the last 128
  // bytes hold an end mark (26), the file is cut at the first of them.
  bool Open(const std::string& path);
  bool IsOpen() const { return fd_ >= 0; }
  void Write(std::string_view bytes);
  void Write(char c);
  bool Flush();  // writes the buffer through; false once any write has failed
  bool Failed() const { return failed_; }
  bool Close();  // false when a write or the close failed

 private:
  friend void CloseAppendFilesOnSignal();
  static constexpr std::size_t kBufferSize = 4096;

  int fd_ = -1;
  std::array<char, kBufferSize> buffer_{};
  std::atomic<std::size_t> held_{0};  // bytes of buffer_ not yet written
  bool failed_ = false;
};

}  // namespace plove
