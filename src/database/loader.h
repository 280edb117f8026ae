// Loading a compiled game: the file names, the fixed tables and the
// header, record and description files.
#pragma once

#include <stdexcept>
#include <string>

#include "database/model.h"
#include "platform/text_file.h"

namespace plove {

// A game file that is missing, short or holds a wrong value. The message
// names the file and what is wrong; the program ends with it.
struct GameFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path of one of the game's files by extension (".DA1", ".D$$", ...),
// found whatever the case of its name.
std::string GameFilePath(const Game& g, std::string_view extension);
// The longest line a file PLOVE keeps beside the player (a save, the
// colours) or the game's header has as a DOS program wrote it: a
// 255-character string and its line end. A file longer than its lines
// allow is damaged, and not read.
constexpr std::uint64_t kLongestLocalLine = 255 + 2;
// A title or instructions file larger than this holds more than a player
// would page through (some 13 000 lines of 80 characters): it is damaged,
// and is not read into memory.
constexpr std::uint64_t kLargestShownFile = 1 << 20;

// The path of a file PLOVE keeps beside the player (save, colour, script);
// a symbolic link is not one of them.
std::string LocalFilePath(const Game& g, std::string_view name);
// The same files opened and read, looked for as the paths are; the file's
// Path() says which was read (or the name looked for when none was). A
// file larger than most bytes is not read.
bool OpenGameFile(const Game& g, std::string_view extension, TextFile& file, std::uint64_t most);
bool OpenLocalFile(const Game& g, std::string_view name, TextFile& file, std::uint64_t most);

// Takes the game argument (which may hold a directory): sets GameName and
// GameDir and checks for the description file. When it is missing, prints
// the missing-game message to standard error and returns false.
bool CheckGameFiles(Game& g, const std::string& argument);
// Whether the description file of the game an argument names is there.
bool GameFilesPresent(const std::string& argument);
// The name of that file ("DEMO.D$$"), looked for in any letter case.
std::string DescriptionFileName(const std::string& argument);
void BuildVerbTable(Game& g);
// When the author's commands are read: with the rest, or (the interpreter's
// start) at the first turn, which a start and quit never reaches. The
// command file is opened and its size checked at the load either way.
enum class CommandsRead { AtLoad, AtFirstTurn };
// Reads the header, the record files and opens the description file.
// Throws GameFileError.
void LoadGame(Game& g, CommandsRead commands = CommandsRead::AtLoad);
// Reads the commands a load left for the first turn; nothing when there
// are none waiting. Throws GameFileError.
void ReadWaitingCommands(Game& g);

}  // namespace plove
