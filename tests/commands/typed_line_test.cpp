// Author commands as the main loop runs them for typed lines: two passes
// per sub-command, addressed lines, cancelled built-in verbs, the debug
// trace switched on by a typed keyword.
#include <string>

#include "commands/engine_fixture.h"
#include "flow/main_loop.h"

namespace plove::testing {
namespace {

class AuthorLineTest : public EngineFixture {
 protected:
  AuthorLineTest() {
    Connect(2, 1, 3);
    AddNoun(200, "LAMP", 2).Movable = true;
    AddCreature(300, "BOB", 2);
  }
  // Where text appears in the output, npos when it does not.
  static std::size_t At(const std::string& out, std::string_view text) { return out.find(text); }
};

TEST_F(AuthorLineTest, AnyCommandsRunBeforeAndAfterEachSubCommand) {
  AnyCmd({55, 157, 1});
  AnyCmd({56, 157, 2});
  const std::string out = Play("wait then wait");
  const std::size_t first = At(out, "m1"), second = At(out, "m2");
  ASSERT_NE(first, std::string::npos) << out;
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_LT(first, At(out, "Time passes..."));
  EXPECT_GT(second, At(out, "Time passes..."));
  EXPECT_NE(At(out.substr(second), "m1"), std::string::npos) << out;  // the second part
  EXPECT_EQ(g.TurnCount, 2);
}

TEST_F(AuthorLineTest, CancelledVerbLeavesTheLampWhereItIs) {
  Cmd("GET", "LAMP", "ANY", {55, 157, 3, 189});
  const std::string out = Play("get lamp");
  EXPECT_NE(At(out, "m3"), std::string::npos) << out;
  EXPECT_EQ(g.Noun(200).Location, 2);
  EXPECT_EQ(At(out, "Taken"), std::string::npos) << out;
}

TEST_F(AuthorLineTest, RedirectedCommandReachesTheBuiltInVerb) {
  // WEAR LAMP is made into GET LAMP, which the built-in verb then carries out.
  Cmd("WEAR", "LAMP", "ANY", {55, 136});
  AddCommand(Verb("WEAR"), "GET", "NOUN", "OBJECT", {}).VerbNumber =
      static_cast<std::int16_t>(2000 + Verb("GET"));
  Play("wear lamp");
  EXPECT_EQ(g.Noun(200).Location, LOC_CARRIED);
}

TEST_F(AuthorLineTest, AddressedLineRunsTheCreaturesCommands) {
  AddCommand(300, "NORTH", "ANY", "ANY", {55, 157, 4, 189});
  Cmd("NORTH", "ANY", "ANY", {157, 5});
  const std::string out = Play("bob, north");
  EXPECT_NE(At(out, "m4"), std::string::npos) << out;
  EXPECT_EQ(At(out, "m5"), std::string::npos) << out;
  EXPECT_EQ(g.PlayerRoom, 2);
}

TEST_F(AuthorLineTest, DeathByAuthorCommandAsksWhatNext) {
  Cmd("NORTH", "ANY", "ANY", {55, 120});
  screen.TypeLine("north");
  screen.TypeLine("quit");  // at the death prompt
  PlayTypedLine(g);
  const std::string out = Output();
  EXPECT_NE(At(out, "*** You have died ***"), std::string::npos) << out;
  EXPECT_EQ(g.PlayerRoom, 2);  // the move itself was cancelled
}

TEST_F(AuthorLineTest, WinningDependsOnTheRoomAtTheEndOfTheSubCommand) {
  // The hall is made a winning room, then the player is taken to the cellar.
  Cmd("WAIT", "ANY", "ANY", {55, 185, 101, 3});
  Play("wait");
  EXPECT_FALSE(g.GameWon);
  EXPECT_EQ(g.PlayerRoom, 3);
  Play("south");  // back into the hall, which stays a winning room
  EXPECT_TRUE(g.GameWon);
}

TEST_F(AuthorLineTest, TypedKeywordSwitchesTheTraceOnAndOff) {
  Cmd("WAIT", "ANY", "ANY", {157, 6});
  Play("voq");
  EXPECT_NE(At(Play("wait"), "Considering CMD #1 WAIT ANY ANY"), std::string::npos);
  Play("voq");
  EXPECT_EQ(At(Play("wait"), "Considering"), std::string::npos);
}

}  // namespace
}  // namespace plove::testing
