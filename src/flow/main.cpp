// The program: our own options, the front end, and the game.
//
//   plove [--plain] [--seed N] [--restore NAME] GAME [/B]
//   plove --help | --version
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "database/loader.h"
#include "database/model.h"
#include "flow/game_search.h"
#include "flow/main_loop.h"
#include "platform/command_line.h"
#include "platform/file_setup.h"
#include "platform/front_ends.h"

namespace {

using plove::GameArguments;

constexpr std::string_view kProgram = "plove";

constexpr std::string_view kUsage = "plove [--plain] [--seed N] [--restore NAME] GAME [/B]";

constexpr std::string_view kHelpLines[] = {
    "Usage: plove [--plain] [--seed N] [--restore NAME] GAME [/B]",
    "       plove --help | --version",
    "",
    "Plays the compiled game GAME (its name, with a folder in front when it is",
    "elsewhere; the files may be named in any letter case). A GAME without a",
    "folder that is not in the current one is looked for in the folders of",
    "PLOVE_PATH (separated by \":\"), then among the installed games. Saves, the",
    "colour file and the transcript are kept in the current folder.",
    "",
    "  --plain         plain text on standard input and output (no status line)",
    "  --seed N        start the random numbers from N at every start and restart",
    "  --restore NAME  start from the save file NAME",
    "  /B              the DOS switch for BIOS output: accepted, and not needed",
    "  -h, --help      this text",
    "  --version       the name and version of this program",
};

void PrintLine(std::FILE* out, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
}

// "plove: " and the pieces on standard error.
void PrintError(std::initializer_list<std::string_view> pieces) {
  std::string message;
  for (std::string_view p : pieces) message += p;
  plove::PrintError(kProgram, message);
}

void PrintUsage() {
  for (std::string_view line : plove::kUsageLines) PrintLine(stdout, line);
}

void PrintHelp() {
  for (std::string_view line : kHelpLines) PrintLine(stdout, line);
}

enum class OptionResult { Play, Help, Version };

// Takes out our options; the rest are the game's. Throws UsageError.
OptionResult ParseOptions(int argc, char** argv, plove::Options& opt, GameArguments& game) {
  const auto arguments = plove::ReadArguments(argc, argv,
                                              {{"-h", "--help"},
                                               {"", "--version"},
                                               {"", "--plain"},
                                               {"", "--seed", true},
                                               {"", "--restore", true}});
  for (const plove::Argument& a : arguments) {
    if (a.option.empty()) {
      game.args.push_back(a.value);
    } else if (a.option == "--help") {
      return OptionResult::Help;
    } else if (a.option == "--version") {
      return OptionResult::Version;
    } else if (a.option == "--plain") {
      opt.Plain = true;
    } else if (a.option == "--seed") {
      opt.Seed = plove::WholeNumber(a.option, a.value);
      opt.HasSeed = true;
    } else if (a.option == "--restore") {
      opt.RestoreName = a.value;
    }
  }
  return OptionResult::Play;
}

// The terminal when it can be used, else plain text (with the reason on
// standard error when the terminal was refused).
std::unique_ptr<plove::Console> ChooseFrontEnd(const plove::Options& opt) {
  if (opt.Plain || !plove::StdioIsTerminal()) return plove::MakePlainConsole();
  std::string whyNot;
  std::unique_ptr<plove::Console> terminal = plove::MakeTerminalConsole(whyNot);
  if (terminal) return terminal;
  PrintError({"plain mode: ", whyNot});
  return plove::MakePlainConsole();
}

int Run(int argc, char** argv) {
  auto game = std::make_unique<plove::Game>();
  plove::Game& g = *game;
  GameArguments args;
  OptionResult chosen = OptionResult::Play;
  try {
    chosen = ParseOptions(argc, argv, g.Opt, args);
  } catch (const plove::UsageError& e) {
    PrintError({e.what()});
    return plove::kExitUsage;
  }
  switch (chosen) {
    case OptionResult::Help:
      PrintHelp();
      return plove::FinishStandardOutput(kProgram, 0);
    case OptionResult::Version:
      PrintLine(stdout, "plove " PLOVE_VERSION);
      return plove::FinishStandardOutput(kProgram, 0);
    case OptionResult::Play:
      break;
  }
  std::string name;
  if (!plove::ParseCommandLine(args, name)) {
    // The old usage text answers the old ways of asking: nothing at all, or
    // "?" or "HELP" for the game. Options without a game, or a second
    // game, are wrong.
    if (argc == 1 || plove::AsksForUsage(args)) {
      PrintUsage();
      return plove::FinishStandardOutput(kProgram, 0);
    }
    PrintError({"usage: ", kUsage, " (see plove --help)"});
    return plove::kExitUsage;
  }
  // A restart reads the command line again: it must find the same game.
  args = GameArguments{{plove::LocateGame(name)}};
  // Before any terminal screen is set up, so that the message stays readable.
  if (!plove::CheckGameFiles(g, args.args.front())) {
    PrintError({plove::WhereLookedFor(name, plove::InstalledGameSearch())});
    return plove::kExitFailure;
  }
  std::unique_ptr<plove::Console> console = ChooseFrontEnd(g.Opt);
  g.Io = console.get();
  try {
    int code = plove::RunGame(g, args);
    console->FlushAll();
    std::string failure = console->OutputFailure();
    console.reset();  // the terminal given back before standard output is closed
    if (failure.empty()) return plove::FinishStandardOutput(kProgram, code);
    PrintError({"cannot write standard output: ", failure});
    return plove::kExitFailure;
  } catch (const std::exception& e) {  // a game file that cannot be read, above all
    console.reset();                   // gives the terminal back before the message
    PrintError({e.what()});
    return plove::kExitFailure;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!plove::OpenClosedStandardStreams()) return 1;
  std::signal(SIGPIPE, SIG_IGN);
  plove::TreatFileSizeLimitAsFullDisk();
  return Run(argc, argv);
}
