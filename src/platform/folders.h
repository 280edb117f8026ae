// Finding files: paths, folders, names whatever their letter case, and the
// one opening that tells whether a file is there.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plove {

// Whether a path may lead through a symbolic link. The game's own files (a
// save, the colour file) are read and written only under their own name: a
// link planted in a shared games folder or an unpacked archive must not
// lead a save onto another file. A tool's output goes where its user
// points it, through a link too.
enum class Links : std::uint8_t { Follow, Refuse };

// dir/name; name alone when dir is "".
std::string JoinPath(const std::string& dir, const std::string& name);

// The folder of path: "." when it names none, "/" at the root.
std::string DirectoryOf(const std::string& path);

// True when path names an ordinary file, found as links says.
bool IsOrdinaryFile(const std::string& path, Links links = Links::Follow);

// True when path names an ordinary file that can be opened for reading.
bool FileExists(const std::string& path, Links links = Links::Follow);

// Looks in dir for a file whose name equals name ignoring letter case
// (games copied from DOS disks arrive as CASTLE.D$$ or castle.d$$).
// Returns the path of the file found, or dir/name when there is none.
std::string FindFileIgnoringCase(const std::string& dir, const std::string& name,
                                 Links links = Links::Follow);

// For the readers of this floor. path opened for reading when it is an
// ordinary file, else -1; `there` tells whether an ordinary file of that
// name is there (one that cannot be opened is). Not blocking: a FIFO or a
// device in a game file's place is refused.
int OpenOrdinaryFile(const std::string& path, struct stat& st, bool& there, Links links);

// For the readers of this floor. The file FindFileIgnoringCase finds,
// opened by the one call that tells whether it is there: a name that is
// missing is looked for in its folder, and one that is there costs no look
// before the opening. path is set to the file's path, or dir/name when
// there is none; -1 when none is opened.
int OpenFileIgnoringCase(const std::string& dir, const std::string& name, std::string& path,
                         struct stat& st, Links links);

// Names (without directory) of the ordinary files in dir whose extension
// equals ext ignoring case (ext like ".SAV"), in directory order; links
// are not listed.
std::vector<std::string> ListFilesWithExtension(const std::string& dir, std::string_view ext);

// The folders in dir, by name (without dir), sorted.
std::vector<std::string> SubdirectoriesOf(const std::string& dir);

// The folder of the running program's file, links followed; "" when the
// system does not say.
std::string ProgramDirectory();

// Free bytes on the file system that holds dir; a very large number when
// it cannot be measured.
std::uint64_t FreeSpace(const std::string& dir);

}  // namespace plove
