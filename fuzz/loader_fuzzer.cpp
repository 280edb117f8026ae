// The game loader: a fuzz input holds all the files of a game (see
// ReadContainer), written into the scratch directory and loaded through the
// real start sequence; then a few commands are played. A damaged game must
// be refused with a GameFileError, anything else must play. (Playing on is
// the session target's part.)
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "database/loader.h"
#include "database/model.h"
#include "flow/main_loop.h"
#include "platform/front_ends.h"
#include "support.h"

namespace {

constexpr std::string_view kCommands = "look\rget all\rnorth\r";

int devNull = -1;

// A name the scratch directory can hold as one file.
bool UsableName(const std::string& name) {
  return !name.empty() && name.size() <= 64 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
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
  try {
    RunGame(*g, GameArguments{{fuzz::InScratch(game)}});
  } catch (const GameFileError& e) {
    if (std::string_view(e.what()).empty()) fuzz::Finding("a game file refused without a message");
  }
  close(keyFd);
  return 0;
}
