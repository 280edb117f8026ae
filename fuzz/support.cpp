/*
 * Works on two pieces of state that last as long as the process: the path of one scratch directory
 * and static storage for one Game. MakeScratchDirectory must run first, because the file helpers
 * build their paths from the directory it stores. A second live Game, keys too long for the pipe
 * or a failed file write ends in Finding, which does not return.
 */
#include "support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string_view>

#include "toolkit/description/format.h"
#include "toolkit/description/packer.h"

namespace plove::fuzz {

namespace {

std::string scratch;
alignas(Game) unsigned char gameStorage[sizeof(Game)];
bool gameInUse = false;

// Registered with atexit, which abort() skips, so the directory is still there after a Finding.
void RemoveScratch() {
  if (scratch.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

void MakeScratchDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/plove-fuzz-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real path only after this call.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("plove fuzz: scratch directory");
    std::abort();
  }
  scratch = pattern;
  std::atexit(RemoveScratch);
  int devNull = open("/dev/null", O_WRONLY);
  if (devNull >= 0) {
    // Flushed first, so that text already buffered still reaches the old standard output.
    std::fflush(stdout);
    dup2(devNull, STDOUT_FILENO);
    close(devNull);
  }
}

GameInPlace::GameInPlace() {
  if (gameInUse) Finding("two games at once");
  gameInUse = true;
  game_ = new (gameStorage) Game;
}

GameInPlace::~GameInPlace() {
  // Placement new has no matching delete here: the destructor is called by hand and the storage
  // stays for the next Game.
  game_->~Game();
  gameInUse = false;
}

int KeysOnAPipe(std::string_view keys) {
  int ends[2];
  // All keys are written before anyone reads, so a text larger than the pipe's buffer would block
  // here for good. The caller closes the returned end.
  if (keys.size() >= kPipeKeys || pipe(ends) != 0) Finding("the keys do not fit a pipe");
  std::size_t written = 0;
  while (written < keys.size()) {
    ssize_t n = write(ends[1], keys.data() + written, keys.size() - written);
    if (n <= 0) Finding("the keys do not fit a pipe");
    written += static_cast<std::size_t>(n);
  }
  close(ends[1]);
  return ends[0];
}

const std::string& Scratch() {
  return scratch;
}

std::string InScratch(const std::string& name) {
  return scratch + "/" + name;
}

void ClearScratchDirectory(const std::vector<std::string>& keep) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(scratch, ignored)) {
    std::string name = entry.path().filename().string();
    bool kept = false;
    for (const std::string& k : keep) kept = kept || k == name;
    if (!kept) std::filesystem::remove_all(entry.path(), ignored);
  }
}

void WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(InScratch(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Finding("cannot write the scratch file " + name);
}

std::vector<ContainedFile> ReadContainer(const std::uint8_t* data, std::size_t size) {
  std::vector<ContainedFile> files;
  std::size_t at = 0;
  while (at < size) {
    std::size_t nameLength = data[at++];
    // Clamped to what is left: for the bytes 5, 'A', 'B' the length 5 becomes 2, giving a file
    // "AB" with no contents.
    nameLength = std::min(nameLength, size - at);
    ContainedFile file;
    file.name.assign(reinterpret_cast<const char*>(data + at), nameLength);
    at += nameLength;
    std::size_t length = 0;
    for (int i = 0; i < 4 && at < size; ++i) length |= std::size_t{data[at++]} << (8 * i);
    length = std::min(length, size - at);
    // Points into data without copying, so the files must not outlive the input.
    file.bytes = std::string_view(reinterpret_cast<const char*>(data + at), length);
    at += length;
    files.push_back(std::move(file));
  }
  return files;
}

std::string WriteContainer(const std::vector<ContainedFile>& files) {
  std::string out;
  for (const ContainedFile& f : files) {
    // One byte holds the length, so a name must stay within 255 bytes to read back the same.
    out += static_cast<char>(f.name.size());
    out += f.name;
    // Lowest byte first: a length of 300 is written as 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((f.bytes.size() >> (8 * i)) & 0xFF);
    out += f.bytes;
  }
  return out;
}

std::vector<std::string> WriteDemoGame() {
  toolkit::GameDescription d;
  toolkit::ReadDescription("demo.yaml", DemoDescription(), d);
  std::vector<std::string> names;
  for (const toolkit::GameFile& f : toolkit::PackGame(d)) {
    // Bare names without the directory, the form ClearScratchDirectory compares with.
    names.push_back(d.name + f.extension);
    WriteFile(names.back(), f.bytes);
  }
  return names;
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "\nFINDING: %s\n", what.c_str());
  std::abort();
}

}  // namespace plove::fuzz
