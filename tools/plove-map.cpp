// plove-map: draws the map of a game as a Graphviz graph.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "toolkit/dumper.h"
#include "toolkit/format.h"
#include "toolkit/map.h"
#include "toolkit/render.h"

namespace {

constexpr const char* kHelp =
    "Usage: plove-map GAME[.yaml] [-o FILE]\n"
    "\n"
    "Draws the map of a game: its description GAME.yaml, or the compiled game\n"
    "GAME (its name, with a directory in front when it is elsewhere). Each room\n"
    "is a box with its name and number; exits are edges labelled with their\n"
    "directions, a passage both ways without arrows, a one-way exit with one.\n"
    "Dashed edges are key actions, passages opened and moves made by author\n"
    "commands. The start room is bold, dark rooms are grey, winning, ending and\n"
    "fatal rooms are marked and the treasure room is starred.\n"
    "\n"
    "Without -o the graph is written to standard output in Graphviz's DOT\n"
    "language. -o FILE.dot writes it to FILE.dot; -o FILE.svg and -o FILE.png\n"
    "draw the picture with Graphviz's dot program, which must be installed.\n"
    "\n"
    "  -o FILE     write to FILE (.dot, .svg or .png)\n"
    "  --help      show this text\n"
    "  --version   show the version\n";

struct Arguments {
  std::string game;
  std::string output;  // "" = standard output
};

// Only s is folded to lower case, so suffix must be given in lower case. For "Cave.YAML" and
// ".yaml" the comparison starts at index 9 - 5 = 4 and succeeds.
bool EndsWith(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = s[s.size() - suffix.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

// Reads the arguments; false on a mistake in them.
bool ParseArguments(int argc, char** argv, Arguments& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o") {
      // An -o with nothing after it is a mistake, and so is a second one once a file has been
      // named.
      if (i + 1 >= argc || !a.output.empty()) return false;
      // Stepping i here takes the file name along with the option, otherwise the next round would
      // read it as the game.
      a.output = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Reached by unknown options, and by --help or --version next to other arguments, because
      // main answers those only when they stand alone. A lone "-" is too short to count as an
      // option and is taken as the game's name.
      return false;
    } else if (a.game.empty()) {
      a.game = arg;
    } else {
      return false;
    }
  }
  return !a.game.empty();
}

// Loads the description or the compiled game; throws on a mistake.
void LoadGame(const std::string& game, plove::toolkit::GameDescription& d) {
  using namespace plove::toolkit;
  // The ending alone decides, in any letter case: "cave.yml" is parsed as a description, while
  // "cave" is handed to DumpGame as a compiled game.
  if (!EndsWith(game, ".yaml") && !EndsWith(game, ".yml")) {
    DumpGame(game, d);
    return;
  }
  std::ifstream in(game, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + game);
  std::stringstream text;
  // An empty file inserts nothing and sets the fail bit of text, but str() still gives an empty
  // string, so the parser gets to judge it.
  text << in.rdbuf();
  ReadDescription(game, text.str(), d);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace plove::toolkit;
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("plove-map %s\n", PLOVE_VERSION);
    return 0;
  }
  Arguments args;
  if (!ParseArguments(argc, argv, args)) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  // Settled before the game is loaded, so an output name with an unknown ending is refused without
  // any work done. No -o means DOT on standard output.
  const PictureFormat format = args.output.empty() ? PictureFormat::Dot : FormatOfFile(args.output);
  if (format == PictureFormat::Unknown) {
    std::fprintf(stderr, "plove-map: cannot tell the format of %s: name it .dot, .svg or .png\n",
                 args.output.c_str());
    return 2;
  }
  // Lives outside the try block because both ways of output below use it. They are reached only
  // when the graph is complete, so a bad game produces no partial picture.
  std::string dot;
  try {
    GameDescription d;
    LoadGame(args.game, d);
    dot = MapToDot(BuildMap(d));
  } catch (const DescriptionError& e) {
    // Printed without the program's name in front, unlike the other errors.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plove-map: %s\n", e.what());
    return 1;
  }
  if (args.output.empty()) {
    std::fwrite(dot.data(), 1, dot.size(), stdout);
    // fwrite may only have filled the buffer. The flush pushes the rest out, and ferror also
    // catches a failure that happened earlier, so a full disk ends in status 1.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fputs("plove-map: cannot write the graph to standard output\n", stderr);
      return 1;
    }
    return 0;
  }
  try {
    WriteGraph(dot, format, args.output);
  } catch (const RenderError& e) {
    std::fprintf(stderr, "plove-map: %s\n", e.what());
    return 1;
  }
  return 0;
}
