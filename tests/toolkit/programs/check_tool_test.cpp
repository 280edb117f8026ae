// The plove-check program: its exit status, its output for descriptions
// and compiled files, and its messages for what it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "toolkit/toolkit_support.h"

namespace plove::toolkit::testing {
namespace {

using plove::testing::TempDir;

const std::string kCheck = PLOVE_CHECK;
const std::string kClean =
    "game: T\nrooms:\n  2: {name: Hall, description: A hall., exits: {north: 3}}\n"
    "  3: {name: Garden, description: Green., wins_game: true}\n";
const std::string kTwoMistakes =
    "game: T\nrooms:\n  2: {name: Hall, description: A hall., exits: {north: 3, up: 9}}\n"
    "  3: {name: Garden, description: Green., wins_game: true}\n"
    "  4: {name: Pit, description: Dark.}\n";

class CheckTool : public ::testing::Test {
 protected:
  // Runs the checker with arguments; keeps what it wrote.
  int Run(const std::string& args) {
    // Without the player's game search: a missing game is looked for here alone.
    return Shell("cd " + dir.Path() + " && unset PLOVE_PATH && " + kCheck + " " + args +
                 " > out 2> err");
  }
  TempDir dir;
};

TEST_F(CheckTool, ACleanGameSaysNothing) {
  dir.Write("t.yaml", kClean);
  EXPECT_EQ(Run("t.yaml"), 0);
  EXPECT_EQ(dir.Read("out"), "");
  EXPECT_EQ(dir.Read("err"), "");
}

// The same findings of a description and of its compiled files, in full
// and as a count.
TEST_F(CheckTool, FindingsAreLinesInSourceOrder) {
  dir.Write("t.yaml", kTwoMistakes);
  ASSERT_EQ(Shell(std::string(PLOVE_PACK) + " " + dir.File("t.yaml") + " " + dir.Path()), 0);
  const std::string exitUp =
      "warning: exit up leads to 9, which is no room of the game (rooms are 2..4, and 1000 + n "
      "prints message n)\n";
  const std::string pit =
      "warning: room 4 (Pit) cannot be reached from the start room by any exit, key action or "
      "author command\n";
  struct {
    std::string args, out;
  } cases[] = {
      {"t.yaml", "t.yaml:3:63: " + exitUp + "t.yaml:5:3: " + pit},
      {"--quiet t.yaml", "2\n"},
      {"t", "T.DA2: room 2: " + exitUp + "T.DA2: room 4: " + pit},
      {dir.File("T") + " -q", "2\n"},
      // A game file named in full stands for its game.
      {"-q t.da2", "2\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 1) << c.args;
    EXPECT_EQ(dir.Read("out"), c.out) << c.args;
  }
}

TEST_F(CheckTool, UnreadableInputIsExitTwo) {
  struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"none.yaml", "plove-check: cannot read none.yaml: No such file or directory\n"},
      {"nodir/none.yml", "plove-check: cannot read nodir/none.yml: No such file or directory\n"},
      {".",
       "plove-check: no game . found (a description GAME.yaml, or the compiled files "
       "GAME.D$$, GAME.DA1 ...): looked for ..D$$ (in any letter case) in .\n"},
      {"NONE",
       "plove-check: no game NONE found (a description GAME.yaml, or the compiled files "
       "GAME.D$$, GAME.DA1 ...): looked for NONE.D$$ (in any letter case) in .\n"},
      {"bad.yaml", "bad.yaml:1:1: the description must be a mapping of keys\n"},
  };
  dir.Write("bad.yaml", "- a\n- b\n");
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.args;
    EXPECT_EQ(dir.Read("err"), c.message) << c.args;
    EXPECT_EQ(dir.Read("out"), "") << c.args;
  }
  EXPECT_EQ(Run(""), 2);
  EXPECT_EQ(Run("--frobnicate t.yaml"), 2);
  EXPECT_NE(dir.Read("err").find("unknown option --frobnicate"), std::string::npos);
}

TEST_F(CheckTool, HelpAndVersion) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_EQ(dir.Read("out").rfind("Usage: plove-check", 0), 0u);
  EXPECT_NE(dir.Read("out").find("findings are warnings, not proofs"), std::string::npos);
  EXPECT_EQ(Run("--version"), 0);
  EXPECT_EQ(dir.Read("out"), std::string("plove-check ") + PLOVE_VERSION + "\n");
}

TEST_F(CheckTool, TheDemoChecksCleanAsDescriptionAndAsFiles) {
  EXPECT_EQ(Run(std::string(PLOVE_SOURCE_DIR) + "/games/demo/demo.yaml"), 0);
  EXPECT_EQ(dir.Read("out"), "");
  ASSERT_EQ(Shell(std::string(PLOVE_PACK) + " " + PLOVE_SOURCE_DIR + "/games/demo/demo.yaml " +
                  dir.Path()),
            0);
  EXPECT_EQ(Run("DEMO"), 0);
  EXPECT_EQ(dir.Read("out"), "");
}

// The walkthrough --play writes is played by plove itself to the win, from
// the description and from the compiled files alike.
TEST_F(CheckTool, PlayWritesAWalkthroughThatPlovePlaysToTheWin) {
  PLOVE_SKIP_WHOLE_DEMO_SEARCH_WHEN_SANITIZED();
  const std::string demo = std::string(PLOVE_SOURCE_DIR) + "/games/demo/demo.yaml";
  ASSERT_EQ(Shell(std::string(PLOVE_PACK) + " " + demo + " " + dir.Path()), 0);
  for (const std::string& game : {demo, std::string("DEMO")}) {
    SCOPED_TRACE(game);
    // Bounded by states alone, so that a slow machine finds the same.
    EXPECT_EQ(Run("--play --time 1000000 --walkthrough walk.txt " + game), 0);
    // The walkthrough is the shortest win with the best score.
    EXPECT_NE(dir.Read("out").find("note: in play, the game is won in 33 commands with the best "
                                   "score of a win, 100 (the shortest win, in 30 commands, scores "
                                   "90); the walkthrough is in walk.txt (plove --plain --seed 1 "),
              std::string::npos)
        << dir.Read("out");
    EXPECT_EQ(dir.Read("err"), "");  // no progress line in a pipe
    ASSERT_EQ(Shell("cd " + dir.Path() + " && " + PLOVE_BINARY +
                    " --plain --seed 1 DEMO < walk.txt > played"),
              0);
    EXPECT_NE(dir.Read("played").find("You have won"), std::string::npos);
    EXPECT_NE(dir.Read("played").find("100"), std::string::npos);
    EXPECT_NE(dir.Read("played").find("You have won"), std::string::npos);
  }
}

// The author's round trip: every game of the tests that plove can win is
// found winnable, and the walkthrough written wins when plove plays it.
TEST_F(CheckTool, EveryTestGameThatCanBeWonIsWonByItsWalkthrough) {
  PLOVE_SKIP_WHOLE_DEMO_SEARCH_WHEN_SANITIZED();
  std::map<std::string, std::string> games;  // file name: description
  const std::string source = PLOVE_SOURCE_DIR;
  for (const auto& e : std::filesystem::directory_iterator(source + "/tests/toolkit/games"))
    games[e.path().filename().string()] =
        ReadSource("tests/toolkit/games/" + e.path().filename().string());
  // The end-to-end cases that carry a game and win it.
  for (const auto& e : std::filesystem::directory_iterator(source + "/tests/e2e/cases")) {
    const std::string text = ReadSource("tests/e2e/cases/" + e.path().filename().string());
    const std::size_t game = text.find("--- game\n");
    if (game == std::string::npos || text.find("You have won") == std::string::npos) continue;
    const std::size_t end = text.find("\n--- ", game + 9);
    games[e.path().stem().string() + ".yaml"] = text.substr(game + 9, end - game - 8);
  }
  ASSERT_GE(games.size(), 2u);
  for (const auto& [file, yaml] : games) {
    SCOPED_TRACE(file);
    dir.Write(file, yaml);
    EXPECT_EQ(Run("--play --time 1000000 --walkthrough walk.txt " + file), 0) << dir.Read("out");
    EXPECT_NE(dir.Read("out").find("note: in play, the game is won in "), std::string::npos)
        << dir.Read("out");
    ASSERT_EQ(Shell(std::string(PLOVE_PACK) + " " + dir.Path() + "/" + file + " " + dir.Path()), 0);
    GameDescription d;
    Read(yaml, d);
    ASSERT_EQ(Shell("cd " + dir.Path() + " && " + PLOVE_BINARY + " --plain --seed 1 " + d.name +
                    " < walk.txt > played"),
              0);
    EXPECT_NE(dir.Read("played").find("You have won"), std::string::npos) << dir.Read("played");
  }
}

// Points for two ends of which a player reaches one add up to more than
// max_score: play, which found max_score and no more, settles it.
TEST_F(CheckTool, PlaySettlesPointsThatAddUpTooHigh) {
  dir.Write("t.yaml",
            "game: T\nheader: {max_score: 10}\nverbs: {DUMMY_VERB1: [RED], DUMMY_VERB2: [BLUE]}\n"
            "messages: {1: A door opens.}\nrooms:\n"
            "  2: {name: Hall, description: A hall., exits: {north: 3}}\n"
            "  3: {name: Garden, description: Green., wins_game: true}\ncommands:\n"
            "  - {verb: DUMMY_VERB1, tokens: [before_verb, flag_clear 1, set_flag 1, add_score 10, "
            "message 1, stop_verb]}\n"
            "  - {verb: DUMMY_VERB2, tokens: [before_verb, flag_clear 1, set_flag 1, add_score 10, "
            "message 1, stop_verb]}\n");
  EXPECT_EQ(Run("t.yaml"), 1);
  EXPECT_NE(dir.Read("out").find("the points the game gives add up to 20"), std::string::npos)
      << dir.Read("out");
  EXPECT_EQ(Run("--play t.yaml"), 0) << dir.Read("out");
  EXPECT_EQ(dir.Read("out").find("add up to"), std::string::npos) << dir.Read("out");
  EXPECT_NE(dir.Read("out").find("note: in play, the best score, 10, is reachable"),
            std::string::npos)
      << dir.Read("out");
}

TEST_F(CheckTool, PlayTellsAnUnwinnableGameAndTakesItsBounds) {
  dir.Write("t.yaml",
            "game: T\nrooms:\n  2: {name: Hall, description: A hall.}\n"
            "  3: {name: Garden, description: Green., wins_game: true}\n");
  EXPECT_EQ(Run("--play t.yaml"), 1);
  EXPECT_NE(dir.Read("out").find("t.yaml:1:7: warning: in play, the game cannot be won"),
            std::string::npos)
      << dir.Read("out");
  EXPECT_EQ(Run("--play --states 1 --time 5 t.yaml"), 1);  // the static findings remain
  EXPECT_NE(dir.Read("out").find("note: in play, not decided: 1 state, "), std::string::npos)
      << dir.Read("out");
  // A game with nothing else to say that play does not decide is neither
  // clean (0) nor faulty (1).
  dir.Write("w.yaml",
            "game: W\nrooms:\n  2: {name: Hall, description: A hall., exits: {north: 3}}\n"
            "  3: {name: Garden, description: Green., wins_game: true}\n");
  EXPECT_EQ(Run("--play w.yaml"), 0);
  EXPECT_EQ(Run("--play --states 1 w.yaml"), 3);
  EXPECT_NE(dir.Read("out").find("note: in play, not decided: 1 state, "), std::string::npos)
      << dir.Read("out");
  for (const char* bad : {"--states 0", "--states x", "--time -1", "--states 2.5"}) {
    EXPECT_EQ(Run(std::string("--play ") + bad + " t.yaml"), 2) << bad;
    EXPECT_NE(dir.Read("err").find("bad value"), std::string::npos) << bad;
  }
}

// A damaged game whose intro runs past the end of its description file
// stops as it starts: play says so, in a warning beside the static one,
// for the compiled files (cut short) as for their description.
TEST_F(CheckTool, PlayTellsAGameThatStopsAsItStarts) {
  dir.Write("t.yaml", "game: T\nintro: {past_the_end: 2}\n" + kClean.substr(8));
  const std::string stops =
      "warning: in play, the game stops with an error as it starts (\"T.D$$: description line ";
  EXPECT_EQ(Run("--play t.yaml"), 1);
  EXPECT_NE(dir.Read("out").find("t.yaml:2:8: warning: the intro text runs 2 lines past the end"),
            std::string::npos)
      << dir.Read("out");
  EXPECT_NE(dir.Read("out").find("t.yaml:1:7: " + stops), std::string::npos) << dir.Read("out");
  ASSERT_EQ(Shell("cd " + dir.Path() + " && " + PLOVE_PACK + " t.yaml && truncate -s 0 T.D\\$\\$"),
            0);
  EXPECT_EQ(Run("--play T"), 1);
  EXPECT_NE(dir.Read("out").find("T.DA1: " + stops), std::string::npos) << dir.Read("out");
  EXPECT_EQ(dir.Read("err"), "");
}

// The walkthrough goes to standard output as "-", before the findings; it
// needs --play, which finds it, and one that cannot be written is a
// failure (1) like any output. --quiet counts the findings, not the notes.
TEST_F(CheckTool, WalkthroughAndQuietWithPlay) {
  dir.Write("w.yaml",
            "game: W\nrooms:\n  2: {name: Hall, description: A hall., exits: {north: 3}}\n"
            "  3: {name: Garden, description: Green., wins_game: true}\n");
  EXPECT_EQ(Run("--play --walkthrough - w.yaml"), 0);
  EXPECT_EQ(dir.Read("out").rfind("NORTH\nw.yaml:", 0), 0u) << dir.Read("out");
  EXPECT_NE(dir.Read("out").find("the walkthrough is on standard output"), std::string::npos);
  EXPECT_EQ(Run("--play -q w.yaml"), 0);
  EXPECT_EQ(dir.Read("out"), "0\n");
  EXPECT_EQ(Run("--walkthrough walk.txt w.yaml"), 2);
  EXPECT_EQ(dir.Read("err"),
            "plove-check: --walkthrough needs --play, which finds the way to win\n");
  EXPECT_EQ(Run("--play --walkthrough nodir/walk.txt w.yaml"), 1);
  EXPECT_EQ(dir.Read("err").rfind("plove-check: cannot write nodir/walk.txt: ", 0), 0u)
      << dir.Read("err");
}

}  // namespace
}  // namespace plove::toolkit::testing
