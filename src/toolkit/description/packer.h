// Turning a game description into the compiled game files.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/description/description.h"

namespace plove::toolkit {

struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One game file: its extension (".DA1", ".D$$", ...) and its bytes.
struct GameFile {
  std::string extension;
  std::string bytes;
};

// Files the commands into CommandTable in filing order and writes the
// index (or keeps the given one); sets CommandCount and HasAuthorCommands.
void LayOutCommands(const GameDescription& d, Game& out);
// Lays the texts out in the description file and sets every DescrRef;
// returns the file's lines (plain, record 0 empty).
std::vector<std::string> LayOutTexts(const GameDescription& d, Game& out);

// Every file of the game, in memory. Throws PackError.
std::vector<GameFile> PackGame(const GameDescription& d);
// Writes the files as dir/NAME.EXT, each whole (AtomicWriter), and puts
// them in place only once all are written; a title or instructions file
// that the game no longer has is removed. Throws PackError.
void WriteGameFiles(const std::vector<GameFile>& files, const std::string& dir,
                    const std::string& name);

}  // namespace plove::toolkit
