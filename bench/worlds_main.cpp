// plove-bench-worlds: writes the generated games and inputs of the benchmark
// into one directory.
//
//   plove-bench-worlds OUTDIR
//
// walkthrough.txt (10 000 commands, both interpreters), full.yaml,
// scale-10.yaml, scale-100.yaml, scale-398.yaml, away-10.yaml, away-203.yaml,
// scale.txt, soak-1000.txt, soak-100000.txt and quest-120.yaml.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "worlds.h"

namespace {

constexpr const char* kUsage =
    "Usage: plove-bench-worlds OUTDIR\n"
    "       plove-bench-worlds --help\n"
    "\n"
    "Writes the generated games and inputs of the benchmark into the folder\n"
    "OUTDIR, which must exist: walkthrough.txt (10 000 commands, for both\n"
    "interpreters), full.yaml (every capacity filled), scale-10.yaml,\n"
    "scale-100.yaml, scale-398.yaml and scale.txt, soak-1000.txt,\n"
    "soak-100000.txt and quest-120.yaml (120 rooms and 12 gems, for the play\n"
    "search).\n";

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "plove-bench-worlds: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace plove::bench;
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // A folder is never named like an option: that is a mistyped one.
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  bool ok = Write(dir + "walkthrough.txt", Walkthrough(10000)) &&
            Write(dir + "full.yaml", FullGame()) && Write(dir + "scale.txt", ScaleWalkthrough()) &&
            Write(dir + "soak-1000.txt", Soak(1000)) &&
            Write(dir + "soak-100000.txt", Soak(100000));
  for (int n : {10, 100, 398}) {
    ok = ok && Write(dir + "scale-" + std::to_string(n) + ".yaml", ScaleGame(n));
  }
  ok = ok && Write(dir + "quest-120.yaml", QuestGame(120, 12));
  for (int n : {10, 203}) {
    ok = ok && Write(dir + "away-" + std::to_string(n) + ".yaml", AwayGame(n));
  }
  return ok ? 0 : 1;
}
