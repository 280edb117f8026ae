// plove-pack: compiles a game description into the game files PLOVE plays.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "toolkit/format.h"
#include "toolkit/packer.h"

namespace {

constexpr const char* kHelp =
    "Usage: plove-pack GAME.yaml [OUTDIR]\n"
    "       plove-pack --help | --version\n"
    "\n"
    "Reads a game description and writes the game files it describes\n"
    "(NAME.D$$, NAME.DA1 .. NAME.DA5, NAME.TTL, NAME.INS, named after the\n"
    "description's \"game\") into OUTDIR, the current directory by default.\n"
    "A mistake in the description is reported as FILE:LINE:COLUMN and then\n"
    "nothing is written. The format is described in plove-game(5) and in\n"
    "docs/game-format.md.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace plove::toolkit;
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    // Works only while PLOVE_VERSION is a string literal, since the three pieces are joined at
    // compile time.
    std::fputs("plove-pack " PLOVE_VERSION "\n", stdout);
    return 0;
  }
  if (argc < 2 || argc > 3) {
    // Wrong usage sends the help to standard error and returns 2, which scripts can tell from the
    // 1 of a failed run.
    std::fputs(kHelp, stderr);
    return 2;
  }
  std::string file = argv[1];
  // Binary mode hands the bytes over unchanged, with no translation of line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "plove-pack: cannot read %s\n", file.c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    GameDescription d;
    ReadDescription(file, text.str(), d);
    // PackGame runs to its end before WriteGameFiles is entered, so an error thrown while packing
    // leaves no game file behind. The files take their name from d.name, filled by
    // ReadDescription, and not from the name of the description file.
    WriteGameFiles(PackGame(d), argc == 3 ? argv[2] : ".", d.name);
  } catch (const DescriptionError& e) {
    // The message goes out as it stands, without the program's name, so that the position it
    // reports comes first on the line.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const PackError& e) {
    std::fprintf(stderr, "plove-pack: %s\n", e.what());
    return 1;
  }
  return 0;
}
