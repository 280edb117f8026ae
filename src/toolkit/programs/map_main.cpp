// plove-map: draws the map of a game as a Graphviz graph.
#include <cstdio>
#include <string>

#include "platform/command_line.h"
#include "toolkit/description/dumper.h"
#include "toolkit/description/format.h"
#include "toolkit/map/map.h"
#include "toolkit/map/render.h"
#include "toolkit/programs/program.h"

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
    "Without -o, or with -o -, the graph is written to standard output in\n"
    "Graphviz's DOT language. -o FILE.dot writes it to FILE.dot; -o FILE.svg\n"
    "and -o FILE.png draw the picture with Graphviz's dot program, which must\n"
    "be installed. GAME.yaml may be \"-\", a description on standard input.\n"
    "\n"
    "  -o FILE     write to FILE (.dot, .svg or .png; - for standard output)\n"
    "  -h, --help  show this text\n"
    "  --version   show the version\n"
    "\n"
    "Exit status: 0 drawn, 1 a game or a file that cannot be read or written,\n"
    "2 a wrong command line.\n";

constexpr std::string_view kProgram = "plove-map";

// Only s is lowered, so suffix must be given in lower case: "GAME.YAML" matches ".yaml", but a
// suffix ".YAML" would match nothing. For "map.yml" and ".yml" the comparison starts at index 7 -
// 4 = 3.
bool EndsWith(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = s[s.size() - suffix.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

// Loads the description or the compiled game; throws on a mistake.
void LoadGame(const std::string& game, plove::toolkit::GameDescription& d) {
  using namespace plove::toolkit;
  // "-" has no extension to go by, so standard input is tested separately and is read as a
  // description.
  if (!plove::IsStandardStream(game) && !EndsWith(game, ".yaml") && !EndsWith(game, ".yml")) {
    DumpGame(game, d);
    return;
  }
  const std::string text = plove::ReadInput(game);
  ReadDescription(plove::InputName(game), text, d);
}

int Map(int argc, char** argv) {
  using namespace plove::toolkit;
  std::string game;
  std::string output = "-";
  // A flag is needed to notice a second -o, because "-o -" sets output to the value it already
  // has.
  bool outputGiven = false;
  std::size_t games = 0;
  for (const plove::Argument& a :
       plove::ReadArguments(argc, argv, {{"-h", "--help"}, {"", "--version"}, {"-o", "", true}})) {
    if (PrintedHelpOrVersion(a, kProgram, kHelp)) return 0;
    if (a.option == "-o") {
      if (outputGiven) throw plove::UsageError("-o given twice");
      output = a.value;
      outputGiven = true;
    } else {
      // A later name overwrites an earlier one, which does no harm: the count then differs from 1
      // and the command line is refused.
      game = a.value;
      ++games;
    }
  }
  if (games != 1) throw WrongArguments(kProgram, "plove-map GAME[.yaml] [-o FILE]");
  // The format is settled before the game is loaded, so an output name with an unknown extension
  // is reported without reading anything. Standard output has no extension and gets DOT.
  const PictureFormat format =
      plove::IsStandardOutput(output) ? PictureFormat::Dot : FormatOfFile(output);
  if (format == PictureFormat::Unknown)
    throw plove::UsageError("cannot tell the format of " + output + ": name it .dot, .svg or .png");
  GameDescription d;
  LoadGame(game, d);
  // Works from the inside out: the description becomes a map, the map becomes DOT text, and
  // WriteGraph delivers that text in the chosen format. A failure in the first two steps leaves
  // the output untouched.
  WriteGraph(MapToDot(BuildMap(d)), format, output);
  return 0;
}

}  // namespace

// RunTool keeps its default failure status here, so an unreadable game ends differently from a
// wrong command line.
int main(int argc, char** argv) {
  return plove::toolkit::RunTool(kProgram, [&] { return Map(argc, argv); });
}
