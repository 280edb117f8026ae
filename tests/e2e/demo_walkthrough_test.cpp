// Plays the demo adventure from the first move to the win.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "e2e/harness.h"

namespace plove::e2e {
namespace {

std::string Moves() {
  std::ifstream in(SourcePath("tests/e2e/demo_walkthrough.txt"));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DemoWalkthrough, PlaysToTheWinWithFullScore) {
  RunResult run = PlayGame(SourcePath("games/demo/demo.yaml"), "DEMO", Moves(), {});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string& out = run.output;
  // The puzzles on the way: the riddle, the dial, the tide.
  for (const char* step :
       {"What has a head and a tail, but no body?\" a coin", "What number (from 0 to 99)? 47",
        "The dial clicks three times and the safe door swings open!",
        "Good throw! The crab disappears with a small \"puff\".",
        "the tide has been rising 2 turns", "You scramble out of the cave just ahead of the tide."})
    EXPECT_NE(out.find(step), std::string::npos) << "missing: " << step << "\n" << out;
  const std::string ending =
      "*** Congratulations. You have won the game. ***\n \n"
      "Your score is 100 point(s) out of a possible 100, in 45 turn(s).\n";
  ASSERT_GE(out.size(), ending.size()) << out;
  EXPECT_EQ(out.substr(out.size() - ending.size()), ending) << out;
}

}  // namespace
}  // namespace plove::e2e
