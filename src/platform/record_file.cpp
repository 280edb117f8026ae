/*
 * Serves fixed-size records from a single cached block of the file. Both ways of opening close the
 * previous file first and end in Adopt, which sets the sizes and the record count that Records
 * checks against. Read copies out what Records finds, and Records goes to the disk only when the
 * wanted record is not wholly in the block.
 */
#include "platform/record_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/folders.h"

namespace plove {

bool RecordFile::Open(const std::string& path, std::size_t recordSize, std::size_t block) {
  Close();
  path_ = path;
  if (recordSize == 0 || block == 0) return false;
  struct stat st {};
  bool there = false;
  const int fd = OpenOrdinaryFile(path, st, there, Links::Follow);
  return Adopt(fd, st.st_size, recordSize, block);
}

bool RecordFile::OpenIgnoringCase(const std::string& dir, const std::string& name,
                                  std::size_t recordSize, std::size_t block) {
  Close();
  if (recordSize == 0 || block == 0) return false;
  struct stat st {};
  const int fd = OpenFileIgnoringCase(dir, name, path_, st, Links::Follow);
  return Adopt(fd, st.st_size, recordSize, block);
}

bool RecordFile::Adopt(int fd, std::int64_t size, std::size_t recordSize, std::size_t block) {
  if (fd < 0) return false;
  fd_ = fd;
  blockSize_ = block;
  recordSize_ = recordSize;
  size_ = static_cast<std::uint64_t>(size);
  std::uint64_t records = size_ / recordSize;
  // A partial record at the end is not counted: 1000 bytes of 300-byte records give 3.
  count_ = static_cast<std::int32_t>(
      std::min<std::uint64_t>(records, std::numeric_limits<std::int32_t>::max()));
  return true;
}

void RecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  count_ = 0;
  block_.clear();
  blockStart_ = 0;
}

bool RecordFile::ReadBlock(std::uint64_t from, std::uint64_t to) {
  // From the record on: a record never lies across two reads, and the
  // buffer keeps one size.
  blockStart_ = from;
  // Cut short at the file's end, yet never less than one record, even when a record is larger than
  // blockSize_. The caller's index check keeps from below size_, so the subtraction cannot wrap.
  const std::uint64_t size =
      std::max<std::uint64_t>(std::min<std::uint64_t>(blockSize_, size_ - from), to - from);
  block_.resize(size);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n =
        ::pread(fd_, block_.data() + done, size - done, static_cast<off_t>(blockStart_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Keeps only the bytes that arrived, as Records judges by the block's size what it holds.
  block_.resize(done);
  return blockStart_ + done >= to;
}

const std::uint8_t* RecordFile::Records(std::int32_t index, std::int32_t& held) {
  if (fd_ < 0 || index < 0 || index >= count_) return nullptr;
  const std::uint64_t from = static_cast<std::uint64_t>(index) * recordSize_;
  const std::uint64_t to = from + recordSize_;
  const bool inBlock = from >= blockStart_ && to <= blockStart_ + block_.size();
  if (!inBlock && !ReadBlock(from, to)) {
    block_.clear();
    return nullptr;
  }
  const std::uint64_t at = from - blockStart_;
  // Rounds down: 4096 bytes from record 0 hold 13 records of 300, and record 13 (3900 to 4200)
  // starts a new block.
  held = static_cast<std::int32_t>((block_.size() - at) / recordSize_);
  return block_.data() + at;
}

bool RecordFile::Read(std::int32_t index, void* buf) {
  std::int32_t held = 0;
  const std::uint8_t* record = Records(index, held);
  if (record != nullptr) std::memcpy(buf, record, recordSize_);
  return record != nullptr;
}

}  // namespace plove
