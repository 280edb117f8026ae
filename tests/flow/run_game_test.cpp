#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/game_files.h"
#include "flow/main_loop.h"
#include "platform/memory_console.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFiles;
using testing::TempDir;

constexpr std::string_view kBanner = "PLOVE adventure interpreter, version " PLOVE_VERSION;

RoomRecord MakeRoom(std::string_view name) {
  RoomRecord r;
  testing::SetText(r.Name, name);
  r.RoomVerb = "none";
  return r;
}

// A game on disk: the Hall (2) north to the Garden (3), down to the Pit
// (4), which kills. Played through RunGame on an in-memory screen.
class RunGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.rooms = {MakeRoom("Hall"), MakeRoom("Garden"), MakeRoom("Pit")};
    files.rooms[0].Exits[0] = 3;
    files.rooms[0].Exits[9] = 4;
    files.rooms[1].Exits[1] = 2;
    files.rooms[2].KillsPlayer = true;
    for (int k = 1; k <= 60; ++k) files.descriptions.push_back("Text " + std::to_string(k) + ".");
    files.authorLine = "FALSE";
    files.Write(dir);
    NewGame();
  }
  void NewGame() {
    game = std::make_unique<Game>();
    game->Io = &screen;
    game->SaveDir = dir.Path();
    game->Opt.HasSeed = true;
    game->Opt.Seed = 7;
    screen.ClearTranscript();
  }
  // Runs the whole program on these keys; returns what it printed.
  std::string Run(std::string_view keys, std::vector<std::string> args = {}) {
    screen.TypeKeys(keys);
    if (args.empty()) args = {dir.File("TEST")};
    exitCode = RunGame(*game, GameArguments{args});
    return screen.Transcript();
  }
  static std::string LastLine(const std::string& out) {
    std::size_t end = out.find_last_not_of('\n');
    std::size_t start = out.rfind('\n', end);
    return out.substr(start + 1, end - start);
  }

  TempDir dir;
  GameFiles files;
  MemoryConsole screen{true};
  std::unique_ptr<Game> game;
  int exitCode = -1;
};

TEST_F(RunGameTest, BadCommandLinesGiveTheUsageText) {
  const std::vector<std::vector<std::string>> lines = {
      {}, {"?"}, {" help "}, {"a", "c"}, {"/B"}, {"B", "/b"}, {"a", "b", "c"}};
  for (const auto& args : lines) {
    std::string game;
    EXPECT_FALSE(ParseCommandLine(GameArguments{args}, game));
  }
  EXPECT_EQ(Run("", {"?"}),
            "\nCommand format: PLOVE filename\n"
            " (where \"filename\" is 1..8 characters. Do not specify any file extension.\n");
  EXPECT_EQ(exitCode, 0);
}

TEST_F(RunGameTest, TheBiosSwitchIsTakenOutOfTheCount) {
  const std::vector<std::vector<std::string>> lines = {
      {"castle"}, {"castle", "/B"}, {"/b", "castle"}, {"B", "castle"}, {"castle", "b"}};
  for (const auto& args : lines) {
    std::string game;
    EXPECT_TRUE(ParseCommandLine(GameArguments{args}, game));
    EXPECT_EQ(game, "castle");
  }
}

TEST_F(RunGameTest, StartShowsTitleUpToItsEndLineThenTheBanner) {
  dir.Write("TEST.TTL", "The Test\r\nA small game\r\nEND OF FILE\r\nnot shown\r\n");
  std::string out = Run("");
  EXPECT_NE(out.find("The Test\nA small game\n \n" + std::string(kBanner) + "\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("not shown"), std::string::npos);
}

TEST_F(RunGameTest, TitleWithoutEndLineNeverShowsItsLastLine) {
  dir.Write("TEST.TTL", "First\r\nLast\r\n");
  std::string out = Run("");
  EXPECT_NE(out.find("First\n"), std::string::npos);
  EXPECT_EQ(out.find("Last"), std::string::npos);
}

// Input that ends at any prompt ends the game as a QUIT confirmed at the
// main prompt would: the score line with the same turn count, exit code 0.
TEST_F(RunGameTest, EndOfInputAtEveryPromptEndsTheGameInOrder) {
  struct Case {
    std::string_view keys;
    int turns;
  };
  const Case cases[] = {
      {"", 0},
      {"north\r", 1},
      {"north\rquit\ry\r", 1},      // the reference: a confirmed QUIT
      {"north\rquit\r", 1},         // at the QUIT question
      {"north\rrestart\r", 1},      // at the RESTART question
      {"north\rsouth\rdown\r", 2},  // at the death prompt
      {"north\rsouth\rdown\rplease\r", 2},
      {"north\rsouth\rdown\rquit\r", 2},
      {"north\rsouth", 2},             // a last line without its Enter still plays
      {"north\rsouth\rdown\rple", 2},  // a death prompt's answer cut short
      {"voq\rmoveplayer\rx", 0},       // a debug question's answer cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    NewGame();
    std::string out = Run(c.keys);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(screen.KeysLeft(), 0u);
    EXPECT_NE(LastLine(out).find(", in " + std::to_string(c.turns) + " turn(s)."),
              std::string::npos)
        << out;
    EXPECT_FALSE(game->DescrFile.IsOpen());
  }
}

// QUIT with a word the parser does not know is still a QUIT: the same
// question, and a confirmed one counts the turns as a plain QUIT does.
TEST_F(RunGameTest, QuitWithAnUnknownWordAsksAsAPlainQuit) {
  struct Case {
    std::string_view keys;
    bool ends;
    int turns;
  };
  const Case cases[] = {
      {"quit beach\ry\r", true, 0},
      {"north\rquit beach\ry\r", true, 1},
      {"north\rq beach\ryes\r", true, 1},
      {"north\rsouth then quit beach\ry\r", true, 2},
      {"quit beach\rn\rnorth\r", false, 1},
      {"north\rquit beach\r", false, 1},  // input ends at the question
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    NewGame();
    std::string out = Run(c.keys);
    EXPECT_NE(out.find("Are you sure you want to quit now? (y/n) "), std::string::npos) << out;
    EXPECT_EQ(out.find("OK - quitting game.") != std::string::npos, c.ends) << out;
    EXPECT_EQ(screen.KeysLeft(), 0u);
    EXPECT_NE(LastLine(out).find(", in " + std::to_string(c.turns) + " turn(s)."),
              std::string::npos)
        << out;
  }
}

TEST_F(RunGameTest, RestartStartsAfreshAndKeepsTheScript) {
  std::string out = Run("script\rnorth\rrestart\ry\rlook\r");
  EXPECT_EQ(game->PlayerRoom, 2);
  std::string script = dir.Read("TEST.SCR");
  EXPECT_NE(script.find(kBanner), std::string::npos);  // written after the restart
  EXPECT_NE(script.find(">look\r\n"), std::string::npos);
  EXPECT_NE(LastLine(out).find(", in 1 turn(s)."), std::string::npos) << out;
}

// A restarted game knows nothing of the last one: IT stands for nothing
// until a noun has been named again.
TEST_F(RunGameTest, RestartForgetsWhatThePronounsStoodFor) {
  NounRecord lamp;
  lamp.Name = "LAMP";
  lamp.Location = 2;
  lamp.Movable = true;
  files.nouns = {lamp};
  files.Write(dir);
  Run("get lamp\rrestart\ry\rdrop it\r");
  EXPECT_EQ(game->NounWord, "");
  EXPECT_EQ(game->NounNum, 0);
}

// The questions' "answer right" test starts false in every game, the
// first and each one after a RESTART.
TEST_F(RunGameTest, EveryStartBeginsWithTheLastAnswerWrong) {
  screen.TypeKeys("restart\ry\r");
  std::vector<bool> atStart;
  GameSteps steps;
  steps.started = [&atStart](Game& g, bool) {
    atStart.push_back(g.AnswerCorrect);
    g.AnswerCorrect = true;  // as a right answer in the game would leave it
  };
  game->AnswerCorrect = true;
  EXPECT_EQ(PlayGame(*game, dir.File("TEST"), steps), GameEnd::InputEnded);
  EXPECT_EQ(atStart, (std::vector<bool>{false, false}));
}

TEST_F(RunGameTest, DeathThenRestartPlaysOn) {
  Run("down\rrestart\rnorth\r");
  EXPECT_EQ(game->PlayerRoom, 3);
  EXPECT_FALSE(game->PlayerDead);
}

TEST_F(RunGameTest, RestoreOptionStartsFromASaveFile) {
  std::string saving = Run("north\rsave\rplace\r");
  ASSERT_TRUE(dir.Exists("PLACE.SAV")) << saving;
  NewGame();
  game->Opt.RestoreName = "PLACE.SAV";
  std::string out = Run("");
  EXPECT_EQ(game->PlayerRoom, 3) << out;
}

// The player types with the underline cursor showing, the answers to the
// death prompt and to QUIT included, and has it back when the game ends.
TEST_F(RunGameTest, EveryKeyIsTypedAtTheUnderlineCursor) {
  std::string out = Run("north\rsouth\rdown\rquit\r");
  ASSERT_NE(out.find("*** You have died ***"), std::string::npos) << out;
  EXPECT_EQ(screen.CursorAtKeys().size(), 22u);
  for (CursorShape shape : screen.CursorAtKeys()) EXPECT_EQ(shape, CursorShape::Underline);
  EXPECT_EQ(screen.Cursor(), CursorShape::Underline);
}

}  // namespace
}  // namespace plove
