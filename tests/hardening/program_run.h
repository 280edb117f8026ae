// Broken and hostile conditions for the real program: a small game packed
// from YAML by the toolkit, edited byte by byte, and played through the
// plove binary in plain mode, with shell commands before it (a file-size
// limit, a directory that cannot be written).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/model.h"
#include "support/game_fixture.h"

namespace plove::hardening {

// The files of a game by extension (".DA1", ".D$$", ...).
using GameBytes = std::map<std::string, std::string>;

// Packs a game description in memory; fails the test when it is refused.
GameBytes PackYaml(const std::string& yaml);

// Changes one record of a record file in place, through its decoded form.
void EditRoom(GameBytes& files, int room, const std::function<void(RoomRecord&)>& edit);
void EditNoun(GameBytes& files, int noun, const std::function<void(NounRecord&)>& edit);
void EditCreature(GameBytes& files, int creature, const std::function<void(CreatureRecord&)>& edit);
// Command records are counted from 1, as in the command table.
void EditCommand(GameBytes& files, int index, const std::function<void(CommandRecord&)>& edit);

// The header file's lines, and writing them back.
std::vector<std::string> HeaderLines(const GameBytes& files);
void SetHeaderLines(GameBytes& files, const std::vector<std::string>& lines);

// The names of the files in dir, sorted: what a run left behind.
std::vector<std::string> FilesIn(const std::string& dir);

struct ProgramRun {
  int exitCode = -1;
  std::string output, errors;
};

// A directory holding one game, where the program runs.
class GameDir {
 public:
  GameDir(const GameBytes& files, const std::string& name);
  const testing::TempDir& Dir() const { return dir_; }
  // Names the game to plove this way rather than as NAME.
  void NameAs(const std::string& argument) { argument_ = argument; }
  // Runs "plove --plain --seed 1 args NAME" on input; before is shell
  // text that runs first in a subshell of plove's own (ulimit, trap, cd),
  // output where standard output goes (the output of the run is then
  // empty, unless it ends in .stdout).
  ProgramRun Play(const std::string& input, const std::string& args = "",
                  const std::string& before = "", const std::string& output = "") const;

 private:
  testing::TempDir dir_;
  std::string name_, argument_;
};

}  // namespace plove::hardening
