// The game loader: a fuzz input holds all the files of a game (see
// ReadContainer), written into the scratch directory and loaded through the
// real start sequence; then a few commands are played. A damaged game must
// be refused with a GameFileError, anything else must play. (Playing on is
// the session target's part.) A game that plays must dump to a description
// that, read and packed again, gives files that play the same way.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "database/loader.h"
#include "database/model.h"
#include "flow/main_loop.h"
#include "platform/front_ends.h"
#include "platform/memory_console.h"
#include "platform/temporaries.h"
#include "support.h"
#include "toolkit/description/dumper.h"
#include "toolkit/description/format.h"
#include "toolkit/description/packer.h"

namespace {

constexpr std::string_view kCommands = "look\rget all\rnorth\r";

int devNull = -1;

// A name the scratch directory can hold as one file.
bool UsableName(const std::string& name) {
  return !name.empty() && name.size() <= 64 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// The commands as a plain screen shows them, from the game at path.
std::string Transcript(const std::string& path, const std::string& saveDir) {
  using namespace plove;
  MemoryConsole screen(true);
  screen.TypeKeys(kCommands);
  auto g = std::make_unique<Game>();
  g->Io = &screen;
  g->SaveDir = saveDir;
  g->Opt.Plain = true;
  g->Opt.HasSeed = true;
  g->Opt.Seed = 1;
  try {
    RunGame(*g, GameArguments{{path}});
  } catch (const std::exception&) {
    return screen.Transcript() + "\nstopped";  // the message names the folder
  }
  return screen.Transcript();
}

// The game dumped, written as a description, read again and packed into
// a folder of its own plays as the game did: every game the interpreter
// plays dumps to a description the toolkit takes.
void CheckDumpPlaysTheSame(const std::string& game) {
  using namespace plove;
  static TemporaryFolder again("plove-fuzz-again");
  toolkit::GameDescription dumped, back;
  std::vector<toolkit::GameFile> files;
  try {
    toolkit::DumpGame(game, dumped);
    toolkit::ReadDescription("dumped.yaml", toolkit::WriteDescription(dumped), back);
    files = toolkit::PackGame(back);
  } catch (const std::exception& e) {
    fuzz::Finding(std::string("a game the interpreter plays does not dump and pack back: ") +
                  e.what());
  }
  for (const auto& entry : std::filesystem::directory_iterator(again.Path()))
    std::filesystem::remove(entry.path());
  toolkit::WriteGameFiles(files, again.Path(), back.name);
  const std::string before = Transcript(game, fuzz::Scratch());
  const std::string after = Transcript(again.Path() + "/" + back.name, again.Path());
  if (before == after) return;
  std::size_t at = 0;
  while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
  const std::size_t from = at < 200 ? 0 : at - 200;
  std::string what = "the dumped and packed game plays differently; it played\n" +
                     before.substr(from, 400) + "\nand after the dump\n" + after.substr(from, 400);
  std::replace(what.begin(), what.end(), '\0', '.');
  fuzz::Finding(what);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plove::fuzz::MakeScratchDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plove;
  fuzz::ClearScratchDirectory();
  std::string game;
  for (const fuzz::ContainedFile& file : fuzz::ReadContainer(data, size)) {
    if (!UsableName(file.name)) continue;
    fuzz::WriteFile(file.name, file.bytes);
    if (game.empty()) game = file.name.substr(0, file.name.find('.'));
  }
  if (game.empty()) return 0;

  int keyFd = fuzz::KeysOnAPipe(kCommands);
  std::unique_ptr<Console> console = MakePlainConsole(keyFd, devNull);
  fuzz::GameInPlace g;
  g->Io = console.get();
  g->SaveDir = fuzz::Scratch();
  g->Opt.Plain = true;
  g->Opt.HasSeed = true;
  g->Opt.Seed = 1;
  bool played = true;
  try {
    RunGame(*g, GameArguments{{fuzz::InScratch(game)}});
  } catch (const GameFileError& e) {
    if (std::string_view(e.what()).empty()) fuzz::Finding("a game file refused without a message");
    played = false;
  }
  close(keyFd);
  // A game whose description file is missing only gets the missing-game
  // message: there is nothing to dump.
  if (played && GameFilesPresent(fuzz::InScratch(game)))
    CheckDumpPlaysTheSame(fuzz::InScratch(game));
  return 0;
}
