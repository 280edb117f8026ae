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

// A pipe holding the keys, its writing end closed: the reader sees the
// keys and then the end of input. Inputs are kept below the pipe's size.
int KeysOnAPipe(const std::uint8_t* data, std::size_t size) {
  int ends[2];
  if (pipe(ends) != 0) plove::fuzz::Finding("no pipe");
  std::size_t written = 0;
  while (written < size) {
    ssize_t n = write(ends[1], data + written, size - written);
    if (n <= 0) plove::fuzz::Finding("the keys do not fit the pipe");
    written += static_cast<std::size_t>(n);
  }
  close(ends[1]);
  return ends[0];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plove::fuzz::MakeScratchDirectory();
  demoFiles = plove::fuzz::WriteDemoGame();
  devNull = open("/dev/null", O_WRONLY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plove;
  constexpr std::size_t kPipeSize = 60000;
  if (size > kPipeSize) return -1;  // not kept in the corpus
  fuzz::ClearScratchDirectory(demoFiles);
  int keys = KeysOnAPipe(data, size);
  {
    std::unique_ptr<Console> console = MakePlainConsole(keys, devNull);
    Game* game = &fuzz::FreshGame();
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
