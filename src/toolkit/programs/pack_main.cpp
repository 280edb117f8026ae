// plove-pack: compiles a game description into the game files PLOVE plays.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "toolkit/description/format.h"
#include "toolkit/description/packer.h"
#include "toolkit/programs/program.h"

namespace {

constexpr std::string_view kProgram = "plove-pack";

constexpr const char* kHelp =
    "Usage: plove-pack GAME.yaml [OUTDIR]\n"
    "       plove-pack --help | --version\n"
    "\n"
    "Reads a game description (from standard input when GAME.yaml is \"-\")\n"
    "and writes the game files it describes (NAME.D$$, NAME.DA1 .. NAME.DA5,\n"
    "NAME.TTL, NAME.INS, named after the description's \"game\") into OUTDIR,\n"
    "the current directory by default. A mistake in the description is\n"
    "reported as FILE:LINE:COLUMN and then nothing is written. The format is\n"
    "described in plove-game(5).\n"
    "\n"
    "Exit status: 0 packed, 1 a mistake in the description or a file that\n"
    "cannot be read or written, 2 a wrong command line.\n";

// Each stage throws on failure, so reaching the final return means that the files were written.
int Pack(int argc, char** argv) {
  using namespace plove::toolkit;
  auto given = Operands(argc, argv, kProgram, kHelp, "plove-pack GAME.yaml [OUTDIR]", 2);
  // Help or version was printed, so there is nothing to pack.
  if (!given) return 0;
  const std::vector<std::string>& operands = *given;
  const std::string& file = operands[0];
  const std::string text = plove::ReadInput(file);
  GameDescription d;
  // InputName supplies the name by which mistakes in the text are reported; d has to be filled
  // before its name is used below.
  ReadDescription(plove::InputName(file), text, d);
  // PackGame runs as an argument, so it finishes or throws before WriteGameFiles starts. The files
  // take their name from the description, not from the input file, and go to the current directory
  // when no second operand is given.
  WriteGameFiles(PackGame(d), operands.size() == 2 ? operands[1] : ".", d.name);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return plove::toolkit::RunTool(kProgram, [&] { return Pack(argc, argv); });
}
