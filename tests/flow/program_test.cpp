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

TEST(ProgramTest, OptionsAndEndings) {
  TempDir dir;
  dir.Write("BROKEN.D$$", "");  // the description file alone: the header is missing
  struct Case {
    std::string args;
    int exitCode;
    std::string inOut, inErr;
  };
  const Case cases[] = {
      {"--help", 0, "--seed N", ""},
      {"--help", 0, "--version", ""},
      {"--plain", 0, "Command format: PLOVE filename", ""},
      {"--plain --seed", 2, "", "--seed"},
      {"--plain --frob GAME", 2, "", "--frob"},
      {"--plain NOGAME", 0, "Final version data file not present", ""},
      {"--plain --seed 3 BROKEN /B", 1, "", "BROKEN.DA1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Ran r = RunPlove(dir, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_NE(r.out.find(c.inOut), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
    // A broken game is reported in one line.
    if (c.exitCode == 1) {
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
  }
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
