// A played session over many games: the first byte of the fuzz input
// chooses one of the games the build packed (the generated set, which
// holds every token and every kind of noun, creature and exit, the demo
// and the end-to-end cases' games); the rest are the keys typed on
// standard input of the plain front end, through the whole main loop to
// the end of the input.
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
  const std::size_t chosen = data[0] % games.size();
  fuzz::ClearScratchDirectory();
  for (const std::filesystem::path& save : saves[chosen]) {
    std::error_code ignored;
    std::filesystem::copy_file(save, fuzz::InScratch(save.filename().string()), ignored);
  }
  int keys = fuzz::KeysOnAPipe(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  {
    std::unique_ptr<Console> console = MakePlainConsole(keys, devNull);
    fuzz::GameInPlace g;
    g->Io = console.get();
    g->SaveDir = fuzz::Scratch();
    g->Opt.Plain = true;
    g->Opt.HasSeed = true;
    g->Opt.Seed = 1;
    RunGame(*g, GameArguments{{games[chosen]}});
  }
  close(keys);
  return 0;
}
