// The program itself: our options, and how it ends on a broken game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/game_fixture.h"

#ifdef PLOVE_BINARY

namespace plove {
namespace {

using testing::TempDir;

struct Ran {
  int exitCode = -1;
  std::string out, err;
};

Ran RunPlove(const TempDir& dir, const std::string& args) {
  const std::string err = dir.File("stderr.txt");
  const std::string command =
      "cd '" + dir.Path() + "' && '" PLOVE_BINARY "' " + args + " </dev/null 2>'" + err + "'";
  Ran r;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = dir.Read("stderr.txt");
  return r;
}

const std::string kOldUsage =
    "\nCommand format: PLOVE filename\n"
    " (where \"filename\" is 1..8 characters. Do not specify any file extension.\n";
const std::string kUsageError =
    "plove: usage: plove [--plain] [--seed N] [--restore NAME] GAME [/B] (see plove --help)\n";
const std::string kMissingGame =
    "\nFinal version data file not present on default drive. You need to compile your\n"
    "adventure before playing it. PLOVE program terminated.\n";

// Every way the command line can end the program before a game is played:
// what goes to standard output, what to standard error, and the status.
TEST(ProgramTest, OptionsAndEndings) {
  TempDir dir;
  dir.Write("BROKEN.D$$", "");  // the description file alone: the header is missing
  struct Case {
    std::string args;
    int exitCode;
    std::string out, err;  // exactly, unless marked "..." (then the start)
  };
  const Case cases[] = {
      {"--help", 0, "Usage: plove [--plain] [--seed N] [--restore NAME] GAME [/B]\n...", ""},
      {"-h", 0, "Usage: plove [--plain] [--seed N] [--restore NAME] GAME [/B]\n...", ""},
      {"--plain GAME -h", 0, "Usage: plove ...", ""},
      // The old usage text, unchanged, for the old ways of asking.
      {"", 0, kOldUsage, ""},
      {"?", 0, kOldUsage, ""},
      {"HELP", 0, kOldUsage, ""},
      {"--plain ?", 0, kOldUsage, ""},
      // Options without a game, or a second game, are a wrong command line.
      {"--plain", 2, "", kUsageError},
      {"--seed 1", 2, "", kUsageError},
      {"ONE TWO", 2, "", kUsageError},
      {"GAME extra", 2, "", kUsageError},
      // A wrong option or value is named, with status 2.
      {"--plain --seed", 2, "", "plove: --seed needs a value\n"},
      {"--plain --seed abc GAME", 2, "", "plove: --seed needs a whole number, not \"abc\"\n"},
      {"--seed=abc GAME", 2, "", "plove: --seed needs a whole number, not \"abc\"\n"},
      {"--seed 4294967296 GAME", 2, "", "plove: --seed needs a whole number, not \"4294967296\"\n"},
      {"--seed -1 GAME", 2, "", "plove: --seed needs a whole number, not \"-1\"\n"},
      {"--restore", 2, "", "plove: --restore needs a value\n"},
      {"--plain --frob GAME", 2, "", "plove: unknown option --frob (see plove --help)\n"},
      {"-x GAME", 2, "", "plove: unknown option -x (see plove --help)\n"},
      {"--plain=yes GAME", 2, "", "plove: --plain takes no value\n"},
      // A missing game is a failure, told on standard error.
      // The missing game's own text, then what was looked for, and where.
      {"--plain NOGAME", 1, "",
       kMissingGame + "plove: looked for NOGAME.D$$ (in any letter case) in ..."},
      {"--plain -- -h", 1, "",
       kMissingGame + "plove: looked for -H.D$$ ..."},  // after "--" a game called -h
      {"--plain nodir/NOGAME", 1, "",
       kMissingGame + "plove: looked for NOGAME.D$$ (in any letter case) in nodir\n"},
      {"--plain --seed 3 BROKEN /B", 1, "", "plove: BROKEN.DA1: ..."},
  };
  auto matches = [](const std::string& got, const std::string& want) {
    const std::size_t dots = want.find("...");
    if (dots == std::string::npos) return got == want;
    return got.compare(0, dots, want, 0, dots) == 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Ran r = RunPlove(dir, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE(matches(r.out, c.out)) << r.out;
    EXPECT_TRUE(matches(r.err, c.err)) << r.err;
  }
}

// The help names every option on a line of its own.
TEST(ProgramTest, HelpHasAnOptionALine) {
  TempDir dir;
  const std::string help = RunPlove(dir, "--help").out;
  for (const char* option : {"\n  --plain ", "\n  --seed N ", "\n  --restore NAME ", "\n  /B ",
                             "\n  -h, --help ", "\n  --version "})
    EXPECT_NE(help.find(option), std::string::npos) << option << help;
  EXPECT_NE(help.find("PLOVE_PATH"), std::string::npos) << help;
}

// The name and the version that CMake gave the project, alone on a line,
// whatever else is on the command line.
TEST(ProgramTest, VersionIsTheNameAndTheVersionAlone) {
  TempDir dir;
  for (const char* args : {"--version", "--plain --version GAME"}) {
    Ran r = RunPlove(dir, args);
    EXPECT_EQ(r.exitCode, 0) << args;
    EXPECT_EQ(r.out, "plove " PLOVE_VERSION "\n") << args;
    EXPECT_EQ(r.err, "") << args;
  }
}

}  // namespace
}  // namespace plove

#endif
