// A text file read as DOS wrote it: a line ends with "\n" and the carriage
// returns before it, and an optional Ctrl-Z end mark ends the text. Files
// PLOVE writes use "\n".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_bytes.h"
#include "platform/folders.h"

namespace plove {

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

}  // namespace plove
