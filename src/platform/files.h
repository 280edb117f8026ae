// The file layer: the only code that opens, reads or writes files.
// Text files are read as DOS wrote them (a line ends with "\n" and the
// carriage returns before it, an optional Ctrl-Z end mark); files PLOVE
// writes use "\n".
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plove {

// Opens /dev/null on each of descriptors 0, 1 and 2 that the caller left
// closed, before any other file is opened: the first file would otherwise
// take its number, and a game file would be read as typed commands or
// written over as output. False when one cannot be opened.
bool OpenClosedStandardStreams();

// Whether a path may lead through a symbolic link. The game's own files (a
// save, the colour file) are read and written only under their own name: a
// link planted in a shared games folder or an unpacked archive must not
// lead a save onto another file. A tool's output goes where its user
// points it, through a link too.
enum class Links : std::uint8_t { Follow, Refuse };

// A file read whole may be no larger than this, unless its reader says less.
constexpr std::uint64_t kAnySize = ~std::uint64_t{0};

// True when path names an ordinary file that can be opened for reading.
bool FileExists(const std::string& path, Links links = Links::Follow);

// Looks in dir for a file whose name equals name ignoring letter case
// (games copied from DOS disks arrive as CASTLE.D$$ or castle.d$$).
// Returns the path of the file found, or dir/name when there is none.
std::string FindFileIgnoringCase(const std::string& dir, const std::string& name,
                                 Links links = Links::Follow);

// Names (without directory) of the ordinary files in dir whose extension
// equals ext ignoring case (ext like ".SAV"), in directory order; links
// are not listed.
std::vector<std::string> ListFilesWithExtension(const std::string& dir, std::string_view ext);

// The folders in dir, by name (without dir), sorted.
std::vector<std::string> SubdirectoriesOf(const std::string& dir);

// The folder of the running program's file, links followed; "" when the
// system does not say.
std::string ProgramDirectory();

// Free bytes on the file system that holds dir; a very large number when
// it cannot be measured.
std::uint64_t FreeSpace(const std::string& dir);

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

// A file of fixed-size records, opened once and read by record number.
// The records are read a block at a time, from the record asked for on,
// and kept: the lines of one description follow each other, and a small
// game's file is one block.
class RecordFile {
 public:
  static constexpr std::size_t kBlock = 4096;

  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile() { Close(); }

  // A file read through from its start takes larger blocks (block bytes).
  bool Open(const std::string& path, std::size_t recordSize, std::size_t block = kBlock);
  // The file FindFileIgnoringCase(dir, name) finds, opened; Path() is the
  // file's path, or dir/name when there is none.
  bool OpenIgnoringCase(const std::string& dir, const std::string& name, std::size_t recordSize,
                        std::size_t block = kBlock);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // Reads record index (from 0) into buf (recordSize bytes); false past the end.
  bool Read(std::int32_t index, void* buf);
  // The same in place, for a reader that goes through the file: record
  // index and those after it in the block, `held` of them in all (at
  // least one). The bytes hold until the next read; nullptr past the end.
  const std::uint8_t* Records(std::int32_t index, std::int32_t& held);
  // Whole records in the file.
  std::int32_t Count() const { return count_; }
  const std::string& Path() const { return path_; }

 private:
  // Takes fd, open on a file of size bytes; false for no file (fd -1).
  bool Adopt(int fd, std::int64_t size, std::size_t recordSize, std::size_t block);
  // Reads a block from `from` on, which holds at least the bytes up to
  // `to`; false when they are not all there any more.
  bool ReadBlock(std::uint64_t from, std::uint64_t to);

  int fd_ = -1;
  std::size_t recordSize_ = 0;
  std::size_t blockSize_ = kBlock;
  std::int32_t count_ = 0;
  std::uint64_t size_ = 0;  // the file's size when opened: no read asks past it
  std::string path_;
  FileBytes block_;  // the file's bytes from blockStart_ on
  std::uint64_t blockStart_ = 0;
};

// Reads a whole text file into lines at once (the files are small).
class TextFile {
 public:
  // False when it cannot be read, or holds more than most bytes (a file
  // larger than its format allows is damaged, and is never read whole).
  bool Open(const std::string& path, Links links = Links::Follow, std::uint64_t most = kAnySize);
  // The file FindFileIgnoringCase(dir, name) finds, read; Path() is the
  // file's path, or dir/name when there is none.
  bool OpenIgnoringCase(const std::string& dir, const std::string& name,
                        Links links = Links::Follow, std::uint64_t most = kAnySize);
  // The next line without its line end; false at the end of the file
  // (an end mark, Ctrl-Z, ends the file too).
  bool ReadLine(std::string& line);
  // The same without a copy: the view holds until the file is opened again.
  // The lines are cut from the text as they are read: a game's header file
  // has thousands of short ones, each read once at the start.
  bool ReadLine(std::string_view& line) {
    if (next_ >= end_) return false;
    const char* start = next_;
    const char* stop = start;
    while (stop < end_ && *stop != '\n') ++stop;
    next_ = stop < end_ ? stop + 1 : end_;
    // Every carriage return before the line end belongs to it: a value read
    // back must be one that can be written again.
    while (stop > start && stop[-1] == '\r') --stop;
    line = std::string_view(start, static_cast<std::size_t>(stop - start));
    ++lines_;
    return true;
  }
  bool AtEnd() const { return next_ >= end_; }
  // Where the text not read yet starts, for a reader that takes a line in
  // place; it then passes on to the next line's start. A NUL stands at the
  // end of the text, so the reader may look one character past any other.
  const char* Unread() const { return next_; }
  void PassLine(const char* next) {
    next_ = next;
    ++lines_;
  }
  void Rewind() {  // reads again from the first line
    next_ = Text();
    lines_ = 0;
  }
  std::size_t LineNumber() const { return lines_; }  // lines read so far
  const std::string& Path() const { return path_; }

 private:
  const char* Text() const { return reinterpret_cast<const char*>(text_.data()); }
  bool Take(bool read);  // starts on the text just read (read: whether it was)

  FileBytes text_;              // the file up to its end mark
  const char* next_ = nullptr;  // where the next line starts
  const char* end_ = nullptr;
  std::size_t lines_ = 0;
  std::string path_;
};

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

// Reads all of a file that is read as a stream (a FIFO and a device too),
// or of standard input for "-". False with why set (strerror's text).
bool ReadStream(const std::string& path, std::string& text, std::string& why);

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

// A file-size limit (ulimit -f) makes a write fail with EFBIG, as a full
// disk would, instead of ending the program with SIGXFSZ.
void TreatFileSizeLimitAsFullDisk();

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

  // Opens for appending (creating the file when missing); false, at once,
  // when path is anything but an ordinary file with that one name (a FIFO,
  // a device, a symbolic link, a file with other names). When the file
  // ends with an end mark (26) and its line end, as UNSCRIPT leaves it,
  // they are taken off, unless another AppendFile has the file open.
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
  std::atomic<std::size_t> held_{0};  // bytes of buffer_ not yet written
  bool failed_ = false;
  // Last, and read up to held_ only: a game that keeps no transcript never
  // touches the buffer's memory.
  std::array<char, kBufferSize> buffer_;
};

}  // namespace plove
