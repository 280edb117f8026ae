// A played session over many games: the first byte of the fuzz input
// chooses one of the games the build packed (the generated set, which
// holds every token and every kind of noun, creature and exit, the demo
// and the end-to-end cases' games) in its low seven bits, and the screen
// in its high bit: plain text on a pipe, or the full screen in memory
// (status line, [More], boxes, the colour menu). The rest are the keys
// typed, through the whole main loop to the end of the input.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/model.h"
#include "flow/main_loop.h"
#include "platform/front_ends.h"
#include "platform/memory_console.h"
#include "support.h"

namespace {

// The games as paths without the extension, in the order of their folders,
// and the saves beside each (its own, another game's, damaged ones).
std::vector<std::string> games;
std::vector<std::vector<std::filesystem::path>> saves;
int devNull = -1;

std::vector<std::string> PackedGames(const std::filesystem::path& worlds) {
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(worlds)) folders.push_back(entry);
  std::sort(folders.begin(), folders.end());
  std::vector<std::string> found;
  for (const auto& folder : folders) {
    saves.emplace_back();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      if (file.path().extension() == ".D$$")
        found.push_back((folder / file.path().stem()).string());
      if (file.path().extension() == ".SAV") saves.back().push_back(file.path());
    }
  }
  return found;
}

void Play(plove::Console& console, const std::string& game) {
  plove::fuzz::GameInPlace g;
  g->Io = &console;
  g->SaveDir = plove::fuzz::Scratch();
  g->Opt.Plain = console.IsPlain();
  g->Opt.HasSeed = true;
  g->Opt.Seed = 1;
  plove::RunGame(*g, plove::GameArguments{{game}});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plove::fuzz::MakeScratchDirectory();
  games = PackedGames(PLOVE_FUZZ_WORLDS);
  if (games.empty()) plove::fuzz::Finding("no games in " PLOVE_FUZZ_WORLDS);
  devNull = open("/dev/null", O_WRONLY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plove;
  if (size == 0 || size >= fuzz::kPipeKeys) return -1;  // not kept in the corpus
  const std::size_t chosen = (data[0] & 0x7F) % games.size();
  const bool fullScreen = (data[0] & 0x80) != 0;
  fuzz::ClearScratchDirectory();
  for (const std::filesystem::path& save : saves[chosen]) {
    std::error_code ignored;
    std::filesystem::copy_file(save, fuzz::InScratch(save.filename().string()), ignored);
  }
  std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);
  if (fullScreen) {
    MemoryConsole screen(false);
    screen.TypeKeys(typed);
    Play(screen, games[chosen]);
    return 0;
  }
  int keys = fuzz::KeysOnAPipe(typed);
  {
    std::unique_ptr<Console> console = MakePlainConsole(keys, devNull);
    Play(*console, games[chosen]);
  }
  close(keys);
  return 0;
}
