// What the fuzz targets share: a scratch directory of their own for the
// game, save and colour files, the file container of the loader target,
// and the demo game packed into the scratch directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/model.h"

namespace plove::fuzz {

// Makes a fresh directory under $TMPDIR (or /tmp), removed when the
// process ends. The current directory stays, as libFuzzer's own paths may
// be relative to it. Standard output goes to /dev/null: the interpreter
// writes the missing-game message there, the fuzzer reports on standard
// error.
void MakeScratchDirectory();
const std::string& Scratch();
std::string InScratch(const std::string& name);
// Removes every file of the scratch directory except those named in keep,
// so that one run's save and colour files do not reach the next.
void ClearScratchDirectory(const std::vector<std::string>& keep = {});
void WriteFile(const std::string& name, std::string_view bytes);  // in the scratch directory

// A fresh Game in memory set aside for it, one at a time: a Game is big,
// and under the sanitizers a new allocation for every run costs more than
// the run.
class GameInPlace {
 public:
  GameInPlace();
  ~GameInPlace();
  GameInPlace(const GameInPlace&) = delete;
  GameInPlace& operator=(const GameInPlace&) = delete;
  Game& operator*() const { return *game_; }
  Game* operator->() const { return game_; }

 private:
  Game* game_;
};

// Keys on standard input of the plain front end: a pipe holding them, its
// writing end closed, so that the reader sees the keys and then the end of
// input. Returns the reading end; inputs must stay below kPipeKeys bytes.
constexpr std::size_t kPipeKeys = 60000;
int KeysOnAPipe(std::string_view keys);

// One file of a game in a fuzz input.
struct ContainedFile {
  std::string name;
  std::string_view bytes;
};
// The container: files one after another, each as a byte holding the
// length of its name, the name, four bytes (little-endian) holding the
// length of its contents, and the contents. A length running past the
// end takes what is left.
std::vector<ContainedFile> ReadContainer(const std::uint8_t* data, std::size_t size);
std::string WriteContainer(const std::vector<ContainedFile>& files);

// The demo's description text (built in) and its files written into the
// scratch directory as DEMO.*; returns their names.
const char* DemoDescription();
std::vector<std::string> WriteDemoGame();

// Stops the process with a finding (libFuzzer saves the input).
[[noreturn]] void Finding(const std::string& what);

}  // namespace plove::fuzz
