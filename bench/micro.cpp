// The hot paths of the interpreter in process, with Google Benchmark:
// loading the full-capacity game, parsing a sub-command, one line through
// the main loop with the author's commands, and describing a room with its
// listings. The games are packed from their descriptions into a temporary
// directory at the start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "database/loader.h"
#include "database/model.h"
#include "flow/main_loop.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "platform/memory_console.h"
#include "toolkit/description/format.h"
#include "toolkit/description/packer.h"
#include "verbs/looking.h"
#include "worlds.h"

namespace {

using plove::Game;

// The packed games, made once: FULL (every capacity) and HALL (the
// benchmark world of bench/peer).
class Games {
 public:
  Games() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plove-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    dir_ = pattern;
    Pack("full.yaml", plove::bench::FullGame());
    Pack("hall.yaml", ReadFile(PLOVE_BENCH_PEER_DIR "/hall.yaml"));
  }
  ~Games() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Pack(const std::string& file, const std::string& text) {
    plove::toolkit::GameDescription d;
    plove::toolkit::ReadDescription(file, text, d);
    plove::toolkit::WriteGameFiles(plove::toolkit::PackGame(d), dir_, d.name);
  }
  std::string dir_;
};

const Games& TheGames() {
  static const Games games;
  return games;
}

// A game started as the program starts it, on an in-memory plain screen.
struct Session {
  plove::MemoryConsole screen{true};
  std::unique_ptr<Game> game = std::make_unique<Game>();

  explicit Session(const std::string& name) {
    Game& g = *game;
    g.Io = &screen;
    g.Opt.HasSeed = true;
    g.Opt.Seed = 1;
    const std::string path = TheGames().Path(name);
    if (!plove::CheckGameFiles(g, path) || !plove::StartGame(g, path))
      throw std::runtime_error("cannot start " + path);
    screen.ClearTranscript();
  }
  // One typed line through the main loop.
  void Play(std::string_view line) {
    screen.TypeLine(line);
    plove::PlayTypedLine(*game);
    screen.ClearTranscript();
  }
};

void LoadFullGame(benchmark::State& state) {
  const std::string path = TheGames().Path("FULL");
  plove::MemoryConsole screen(true);
  for (auto _ : state) {
    auto game = std::make_unique<Game>();
    game->Io = &screen;
    plove::CheckGameFiles(*game, path);
    plove::LoadGame(*game);
    benchmark::DoNotOptimize(game->CommandCount);
  }
}
BENCHMARK(LoadFullGame)->Unit(benchmark::kMicrosecond);

void ParseSubCommand(benchmark::State& state) {
  Session s("HALL");
  Game& g = *s.game;
  s.Play("n");  // the library, where the book is
  for (auto _ : state) {
    plove::Line line("EXAMINE THE OLD BOOK");
    plove::NormaliseLine(g, line);
    plove::ParseSentence(g, line.view());
    benchmark::DoNotOptimize(g.NounNum);
  }
}
BENCHMARK(ParseSubCommand);

// EXAMINE on the full game runs the ANY commands and the 180 EXAMINE ones;
// LOOK lists the hundred nouns of the first room.
void MainLoopWithAuthorCommands(benchmark::State& state) {
  Session s("FULL");
  bool examine = true;
  for (auto _ : state) {
    s.Play(examine ? "x stonea" : "wait");
    examine = !examine;
  }
}
BENCHMARK(MainLoopWithAuthorCommands);

void DescribeRoomWithListings(benchmark::State& state) {
  Session s("FULL");
  for (auto _ : state) {
    s.game->VerbWord = "LOOK";  // as LOOK describes it: in full, with the listings
    plove::DescribeRoom(*s.game);
    s.screen.ClearTranscript();
  }
}
BENCHMARK(DescribeRoomWithListings);

}  // namespace

BENCHMARK_MAIN();
