// The program: our own "--" options, the front end, and the game.
//
//   plove [--plain] [--seed N] [--restore NAME] GAME [/B]
//   plove --help | --version
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "database/loader.h"
#include "database/model.h"
#include "flow/main_loop.h"
#include "platform/files.h"
#include "platform/front_ends.h"

namespace {

using plove::GameArguments;

constexpr std::string_view kOurOptions[] = {
    "Options:",
    "  --plain         plain text on standard input and output (no status line)",
    "  --seed N        start the random numbers from N at every start and restart",
    "  --restore NAME  start from the save file NAME",
    "  --help          this text",
    "  --version       the name and version of this program",
};

void PrintLine(std::FILE* out, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
}

// "plove: " and the pieces on standard error.
void PrintError(std::initializer_list<std::string_view> pieces) {
  std::fputs("plove: ", stderr);
  for (std::string_view p : pieces) std::fwrite(p.data(), 1, p.size(), stderr);
  std::fputc('\n', stderr);
}

void PrintUsage() {
  for (std::string_view line : plove::kUsageLines) PrintLine(stdout, line);
}

void PrintHelp() {
  PrintUsage();
  std::fputc('\n', stdout);
  for (std::string_view line : kOurOptions) PrintLine(stdout, line);
}

bool ParseSeed(std::string_view text, std::uint32_t& seed) {
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (v > 0xFFFFFFFFULL) return false;
  seed = static_cast<std::uint32_t>(v);
  return true;
}

enum class OptionResult { Play, Help, Version, Error };

// Takes out the options that begin with "--"; the rest are the game's.
OptionResult ParseOptions(int argc, char** argv, plove::Options& opt, GameArguments& game) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.substr(0, 2) != "--") {
      game.args.emplace_back(arg);
    } else if (arg == "--help") {
      return OptionResult::Help;
    } else if (arg == "--version") {
      return OptionResult::Version;
    } else if (arg == "--plain") {
      opt.Plain = true;
    } else if (arg == "--seed" && i + 1 < argc && ParseSeed(argv[i + 1], opt.Seed)) {
      opt.HasSeed = true;
      ++i;
    } else if (arg == "--restore" && i + 1 < argc) {
      opt.RestoreName = argv[++i];
    } else {
      PrintError({"bad option ", arg, " (see plove --help)"});
      return OptionResult::Error;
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

// A driver that fills its disk must be told, as the standard tools tell
// it; a reader that has gone away (a closed pipe) needs no message.
int ReportUnwrittenOutput(const std::string& reason) {
  PrintError({"cannot write standard output: ", reason});
  return 1;
}

// The texts written through the C streams: help, usage, the missing game.
int CheckStandardOutput(int code) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return code;
  int error = errno != 0 ? errno : EIO;
  if (error == EPIPE) return code;
  return ReportUnwrittenOutput(std::strerror(error));
}

int Run(int argc, char** argv) {
  auto game = std::make_unique<plove::Game>();
  plove::Game& g = *game;
  GameArguments args;
  switch (ParseOptions(argc, argv, g.Opt, args)) {
    case OptionResult::Help:
      PrintHelp();
      return CheckStandardOutput(0);
    case OptionResult::Version:
      PrintLine(stdout, "plove " PLOVE_VERSION);
      return CheckStandardOutput(0);
    case OptionResult::Error:
      return 2;
    case OptionResult::Play:
      break;
  }
  std::string name;
  if (!plove::ParseCommandLine(args, name)) {
    PrintUsage();
    return CheckStandardOutput(0);
  }
  // The missing-game message belongs on standard output, before any
  // terminal screen is set up.
  std::unique_ptr<plove::Console> console = plove::MakePlainConsole();
  g.Io = console.get();
  if (!plove::CheckGameFiles(g, name)) return CheckStandardOutput(0);
  console.reset();
  console = ChooseFrontEnd(g.Opt);
  g.Io = console.get();
  try {
    int code = plove::RunGame(g, args);
    console->FlushAll();
    std::string failure = console->OutputFailure();
    if (failure.empty()) return code;
    console.reset();
    return ReportUnwrittenOutput(failure);
  } catch (const std::exception& e) {  // a game file that cannot be read, above all
    console.reset();                   // gives the terminal back before the message
    PrintError({e.what()});
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!plove::OpenClosedStandardStreams()) return 1;
  std::signal(SIGPIPE, SIG_IGN);
  return Run(argc, argv);
}
