// A file of fixed-size records, read by record number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_bytes.h"

namespace plove {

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

}  // namespace plove
