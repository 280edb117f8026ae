// Finding a game named without a folder: the current folder, PLOVE_PATH,
// then the installed games, found from the program's own folder.
#include "flow/game_search.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::TempDir;

namespace fs = std::filesystem;

TEST(GameSearchTest, FoldersInOrderPathThenInstalledGames) {
  TempDir dir;
  for (const char* game : {"usr/share/plove/games/demo", "usr/share/plove/games/castle",
                           "opt/share/plove/games/demo", "opt/share/plove/games/zoo"})
    fs::create_directories(dir.File(game));
  fs::create_directories(dir.File("usr/games"));
  dir.Write("usr/share/plove/games/README", "not a game's folder");
  GameSearch where{"one::two:", [&] { return dir.File("usr/games"); }, "share/plove/games",
                   dir.File("opt/share/plove/games")};
  const std::string beside = dir.File("usr/games/../share/plove/games");
  EXPECT_EQ(GameSearchFolders(where),
            (std::vector<std::string>{"one", "two", beside + "/castle", beside + "/demo",
                                      dir.File("opt/share/plove/games/demo"),
                                      dir.File("opt/share/plove/games/zoo")}));
  // The same folder from both is looked in once.
  where.installedGames = beside;
  EXPECT_EQ(GameSearchFolders(where).size(), 4u);
  EXPECT_EQ(GameSearchFolders(GameSearch{}), std::vector<std::string>{});
}

TEST(GameSearchTest, TheFirstFolderHoldingTheGame) {
  TempDir dir;
  fs::create_directories(dir.File("path"));
  fs::create_directories(dir.File("share/plove/games/demo"));
  fs::create_directories(dir.File("bin"));
  dir.Write("share/plove/games/demo/DEMO.D$$", "");
  // The program's folder is asked for only when the search reaches it.
  int asked = 0;
  GameSearch where{dir.File("nowhere") + ":" + dir.File("path"),
                   [&] {
                     ++asked;
                     return dir.File("bin");
                   },
                   "share/plove/games", ""};
  const std::string installed = dir.File("bin/../share/plove/games/demo");
  // Whatever the case of the name, as the loader finds it.
  EXPECT_EQ(FindGame("demo", where), installed + "/demo");
  dir.Write("path/demo.d$$", "");
  EXPECT_EQ(FindGame("DEMO", where), dir.File("path") + "/DEMO");
  // A name with a folder is taken as it is, and so is one found nowhere.
  asked = 0;
  EXPECT_EQ(FindGame("games/DEMO", where), "games/DEMO");
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(FindGame("NOSUCH", where), "NOSUCH");
  EXPECT_EQ(asked, 1);
}

#ifdef PLOVE_BINARY

struct Played {
  int exitCode = -1;
  std::string out, err;
};

// Runs a shell command with plove's input; its output and errors.
Played RunIn(const TempDir& dir, const std::string& command) {
  dir.Write("input", "script\nlook\nunscript\nquit\ny\n");
  int status = std::system(
      ("cd '" + dir.File("play") + "' && " + command + " < ../input > ../out 2> ../err").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.Read("out"), dir.Read("err")};
}

// The demo installed the way the package lays it out, and plove started
// by its bare name from a folder of the player's own.
class InstalledGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir.File("play"));
    fs::create_directories(dir.File("usr/share/plove/games/demo"));
    ASSERT_EQ(std::system(("'" PLOVE_PACK "' '" PLOVE_SOURCE_DIR "/games/demo/demo.yaml' '" +
                           dir.File("usr/share/plove/games/demo") + "'")
                              .c_str()),
              0);
  }
  void ExpectPlayedHere(const Played& p) {
    EXPECT_EQ(p.exitCode, 0) << p.err;
    EXPECT_EQ(p.err, "");
    EXPECT_NE(p.out.find("PLOVE adventure interpreter"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("Script file open."), std::string::npos) << p.out;
    // The transcript is the player's: in the current folder.
    EXPECT_TRUE(dir.Exists("play/DEMO.SCR"));
    EXPECT_FALSE(dir.Exists("usr/share/plove/games/demo/DEMO.SCR"));
  }
  TempDir dir;
};

TEST_F(InstalledGameTest, PlovePathIsSearched) {
  Played p = RunIn(dir, "PLOVE_PATH=/nowhere:" + dir.File("usr/share/plove/games/demo") +
                            " '" PLOVE_BINARY "' --plain demo");
  ExpectPlayedHere(p);
}

TEST_F(InstalledGameTest, TheInstalledGamesAreFoundFromTheProgramsFolder) {
  for (const char* bin : {"usr/bin", "usr/games"}) {
    SCOPED_TRACE(bin);
    fs::create_directories(dir.File(bin));
    const std::string plove = dir.File(std::string(bin) + "/plove");
    fs::copy_file(PLOVE_BINARY, plove);
    fs::remove(dir.File("play/DEMO.SCR"));
    ExpectPlayedHere(RunIn(dir, "env -u PLOVE_PATH '" + plove + "' --plain DEMO"));
  }
}

TEST_F(InstalledGameTest, TheCurrentFolderComesFirstAndAMissingGameFails) {
  // A game of the same name here is the one played.
  ASSERT_EQ(std::system(("cd '" + dir.File("play") +
                         "' && '" PLOVE_PACK "' - <<'EOF'\n"
                         "game: DEMO\nrooms: {2: {name: Local Hall, description: Ours.}}\nEOF")
                            .c_str()),
            0);
  Played p = RunIn(dir, "PLOVE_PATH=" + dir.File("usr/share/plove/games/demo") +
                            " '" PLOVE_BINARY "' --plain DEMO");
  EXPECT_NE(p.out.find("Local Hall"), std::string::npos) << p.out;
  p = RunIn(dir, "PLOVE_PATH=" + dir.File("usr/share/plove/games/demo") +
                     " '" PLOVE_BINARY "' --plain NOSUCH");
  EXPECT_EQ(p.exitCode, 1);
  EXPECT_EQ(p.out, "");
  EXPECT_NE(p.err.find("Final version data file not present"), std::string::npos) << p.err;
}

#endif

}  // namespace
}  // namespace plove
