// A played session: the demo, and the fuzz input as the keys typed on
// standard input of the plain front end (ESC sequences and all), through
// the whole main loop to the end of the input. Every prompt is reachable:
// the author's questions, the death prompt, SAVE, RESTORE, UNDO, RESTART,
// the colour menu and, after VOQ, the debug commands.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "database/model.h"
#include "flow/main_loop.h"
#include "platform/front_ends.h"
#include "support.h"

namespace {

std::vector<std::string> demoFiles;
int devNull = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plove::fuzz::MakeScratchDirectory();
  demoFiles = plove::fuzz::WriteDemoGame();
  devNull = open("/dev/null", O_WRONLY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plove;
  if (size >= fuzz::kPipeKeys) return -1;  // not kept in the corpus
  fuzz::ClearScratchDirectory(demoFiles);
  int keys = fuzz::KeysOnAPipe(std::string_view(reinterpret_cast<const char*>(data), size));
  {
    std::unique_ptr<Console> console = MakePlainConsole(keys, devNull);
    fuzz::GameInPlace game;
    game->Io = console.get();
    game->SaveDir = fuzz::Scratch();
    game->Opt.Plain = true;
    game->Opt.HasSeed = true;
    game->Opt.Seed = 1;
    RunGame(*game, GameArguments{{fuzz::InScratch("DEMO")}});
  }
  close(keys);
  return 0;
}
