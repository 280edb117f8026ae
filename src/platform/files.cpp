#include "platform/files.h"

namespace plove {

bool FileExists(const std::string&) { return false; }
std::string FindFileIgnoringCase(const std::string& dir, const std::string& name) {
  return dir + "/" + name;
}
std::vector<std::string> ListFilesWithExtension(const std::string&, std::string_view) { return {}; }
std::uint64_t FreeSpace(const std::string&) { return UINT64_MAX; }

bool RecordFile::Open(const std::string&, std::size_t) { return false; }
void RecordFile::Close() {}
bool RecordFile::Read(std::int32_t, void*) { return false; }

bool TextFile::Open(const std::string&) { return false; }
bool TextFile::ReadLine(std::string&) { return false; }

bool SafeTextWriter::Begin(const std::string&) { return false; }
void SafeTextWriter::WriteLine(std::string_view) {}
bool SafeTextWriter::Commit() { return false; }
void SafeTextWriter::Abort() {}

bool AppendFile::Open(const std::string&) { return false; }
void AppendFile::Write(std::string_view) {}
void AppendFile::Write(char) {}
bool AppendFile::Close() { return true; }

}  // namespace plove
