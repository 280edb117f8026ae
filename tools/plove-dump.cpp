// plove-dump: writes the readable description of a compiled game.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "toolkit/dumper.h"
#include "toolkit/format.h"

namespace {

constexpr const char* kHelp =
    "Usage: plove-dump GAME [OUT.yaml]\n"
    "       plove-dump --help | --version\n"
    "\n"
    "Reads the compiled game GAME (its name, with a directory in front when\n"
    "it is elsewhere; the files may be named in any letter case) and writes\n"
    "its description to OUT.yaml, or to standard output. plove-pack turns the\n"
    "description back into the same game files.\n";

// The text goes to a sibling file first and takes the real name only once it is written and
// closed, so a failed write leaves an existing target as it was. For game.yaml the sibling is
// game.yaml.tmp, in the same directory so that the rename stays within one file system.
bool WriteAtomically(const std::string& path, const std::string& text) {
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what the stream still buffers, so the test has to come after it: a full disk
    // may show only here.
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace plove::toolkit;
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    // The string literals are joined at compile time, so PLOVE_VERSION must itself be a string
    // literal.
    std::fputs("plove-dump " PLOVE_VERSION "\n", stdout);
    return 0;
  }
  if (argc < 2 || argc > 3) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  // The whole text is built before any output is opened, so a game that cannot be read leaves
  // OUT.yaml untouched.
  std::string yaml;
  try {
    GameDescription d;
    DumpGame(argv[1], d);
    yaml = WriteDescription(d);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plove-dump: %s\n", e.what());
    return 1;
  }
  if (argc == 2) {
    std::fwrite(yaml.data(), 1, yaml.size(), stdout);
    return 0;
  }
  if (!WriteAtomically(argv[2], yaml)) {
    std::fprintf(stderr, "plove-dump: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
