// Input that ends at any kind of prompt ends the game in order: the final
// score as the last line, exit code 0, nothing on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "database/model.h"
#include "flow/main_loop.h"
#include "hardening/program_run.h"
#include "hardening/tiny_game.h"
#include "platform/memory_console.h"

namespace plove::hardening {
namespace {

// The tiny game with a number question and a way to die.
std::string PromptsYaml() {
  std::string yaml = kTinyYaml;
  const std::string verbs = "  DUMMY_VERB3: [RIDDLE]\n";
  yaml.replace(yaml.find(verbs), verbs.size(),
               verbs + "  DUMMY_VERB4: [DIAL]\n  DUMMY_VERB5: [JUMP]\n");
  yaml +=
      "  - verb: DUMMY_VERB4\n"
      "    tokens: [before_verb, ask_number 1 9, stop_verb]\n"
      "  - verb: DUMMY_VERB5\n"
      "    tokens: [before_verb, kill_player]\n";
  return yaml;
}

std::string LastLine(const std::string& out) {
  std::size_t end = out.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  std::size_t start = out.rfind('\n', end);
  return out.substr(start == std::string::npos ? 0 : start + 1,
                    end - (start == std::string::npos ? 0 : start + 1) + 1);
}

TEST(EndOfInputTest, AtEveryKindOfPromptTheGameEndsInOrder) {
  const std::string kF1 = "\033[11~";
  struct Case {
    const char* prompt;
    std::string input;
  };
  const Case cases[] = {
      {"main", ""},
      {"main, after a line", "look\n"},
      {"main, a line without its Enter", "look"},
      {"QUIT question", "quit\n"},
      {"RESTART question", "restart\n"},
      {"death", "jump\n"},
      {"death, RESTORE name", "save\nA\njump\nrestore\n"},
      {"SAVE name", "save\n"},
      {"RESTORE name", "save\nA\nrestore\n"},
      {"number question", "dial\n"},
      {"number question, after a wrong number", "dial\n42\n"},
      {"author question", "riddle\n"},
      {"COLOR menu", "color\n"},
      {"COLOR menu, after a key", "color\n" + kF1},
      {"debug: player's room", "voq\nmoveplayer\n"},
      {"debug: noun number", "voq\nmovenoun\n"},
      {"debug: noun's room", "voq\nmovenoun\n201\n"},
      {"debug: creature number", "voq\nmovecreature\n"},
      {"debug: get noun", "voq\ngetnoun\n"},
  };
  GameDir game(PackYaml(PromptsYaml()), "TINY");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    ProgramRun run = game.Play(c.input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(LastLine(run.output).rfind("Your score is ", 0), 0u) << run.output;
    std::size_t first = run.output.find("Your score is ");
    EXPECT_EQ(run.output.find("OK - quitting game."), std::string::npos) << run.output;
    // Once, unless the game itself showed the score before.
    EXPECT_EQ(run.output.find("Your score is ", first + 1), std::string::npos) << run.output;
  }
}

// The "[More]" pause is only on a screen that pages: the in-memory one.
TEST(EndOfInputTest, AtTheMorePauseTheGameEndsInOrder) {
  std::string yaml = kTinyYaml;
  const std::string hall = "    description: A bare hall.\n";
  std::string longHall = "    description: |\n";
  for (int k = 1; k <= 40; ++k) longHall += "      Line " + std::to_string(k) + " of the hall.\n";
  yaml.replace(yaml.find(hall), hall.size(), longHall);
  GameDir game(PackYaml(yaml), "TINY");
  for (const char* keys : {"", "x", "x look\r"}) {
    SCOPED_TRACE(keys);
    MemoryConsole screen(false);
    Game g;
    g.Io = &screen;
    g.SaveDir = game.Dir().Path();
    screen.TypeKeys(keys);
    EXPECT_EQ(RunGame(g, GameArguments{{game.Dir().File("TINY")}}), 0);
    const std::string& out = screen.Transcript();
    EXPECT_NE(out.find("[More]"), std::string::npos) << out;
    EXPECT_EQ(LastLine(out).rfind("Your score is ", 0), 0u) << out;
    EXPECT_FALSE(g.DescrFile.IsOpen());
  }
}

// Standard input or output that the caller left closed is the empty
// device: the game's first file must not take its number and be read as
// typed commands or written over as output.
TEST(EndOfInputTest, AClosedStandardInputOrOutputIsTheEmptyDevice) {
  GameDir game(PackYaml(kTinyYaml), "TINY");
  const std::string expected = game.Play("").output;
  const std::string data = game.Dir().Read("TINY.D$$");
  auto run = [&](const std::string& closing) {
    std::string command = "cd '" + game.Dir().Path() +
                          "' && '" PLOVE_BINARY "' --plain --seed 1 TINY > .stdout 2> .stderr " +
                          closing;
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("<&-"), 0);
  EXPECT_EQ(game.Dir().Read(".stdout"), expected);
  EXPECT_EQ(run("<&- >&-"), 0);
  EXPECT_EQ(game.Dir().Read(".stderr"), "");
  EXPECT_EQ(game.Dir().Read("TINY.D$$"), data);
}

}  // namespace
}  // namespace plove::hardening
