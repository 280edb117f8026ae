/*
 * Loads a whole file into text_ and cuts it at the first Ctrl-Z; both ways of opening end in Take,
 * which sets the pointers ReadLine moves along.
 */
#include "platform/text_file.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/folders.h"

namespace plove {

namespace {

constexpr char kEndMark = 26;  // Ctrl-Z, DOS's end-of-text mark

// Where a text ends: at its end mark, when it has one.
std::size_t EndMarkAt(const FileBytes& text) {
  const std::uint8_t* start = text.data();
  // An empty text skips memchr, since its data() may be null.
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
  int fd = OpenFileIgnoringCase(dir, name, path_, st, links);
  return Take(fd >= 0 && ReadOpenFile(fd, st, text_, most));
}

bool TextFile::Take(bool read) {
  lines_ = 0;
  // With the bytes a, b, 26, c the mark is at 2 and two bytes stay; after a failed read none do,
  // so ReadLine returns false at once.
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

}  // namespace plove
