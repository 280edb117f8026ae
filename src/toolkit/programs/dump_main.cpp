// plove-dump: writes the readable description of a compiled game.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "toolkit/description/dumper.h"
#include "toolkit/description/format.h"
#include "toolkit/programs/program.h"

namespace {

constexpr std::string_view kProgram = "plove-dump";

constexpr const char* kHelp =
    "Usage: plove-dump GAME [OUT.yaml]\n"
    "       plove-dump --help | --version\n"
    "\n"
    "Reads the compiled game GAME (its name, with a directory in front when\n"
    "it is elsewhere; the files may be named in any letter case) and writes\n"
    "its description to OUT.yaml, or to standard output when OUT.yaml is \"-\"\n"
    "or left out. plove-pack turns the description back into the same game\n"
    "files.\n"
    "\n"
    "Exit status: 0 written, 1 a game or a file that cannot be read or\n"
    "written, 2 a wrong command line.\n";

// The game is loaded and its description built in full before WriteOutput is called, so a game
// that cannot be read throws before any output is written.
int Dump(int argc, char** argv) {
  using namespace plove::toolkit;
  auto given = Operands(argc, argv, kProgram, kHelp, "plove-dump GAME [OUT.yaml]", 2);
  // No operands means that the help or version text was printed, which counts as success.
  if (!given) return 0;
  const std::vector<std::string>& operands = *given;
  GameDescription d;
  // Operands has already refused an empty list and more than two names, so index 0 exists.
  DumpGame(operands[0], d);
  // With one operand the output name falls back to "-", which stands for standard output.
  plove::WriteOutput(operands.size() == 2 ? operands[1] : "-", WriteDescription(d));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return plove::toolkit::RunTool(kProgram, [&] { return Dump(argc, argv); });
}
