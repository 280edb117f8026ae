#include "flow/main_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "database/places.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;
using testing::TempDir;

// Directions count from 1, so in a room record these are Exits[0] and Exits[9].
constexpr int kNorth = 1, kDown = 10;

std::size_t Occurrences(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  // The search resumes one character after each hit, so overlapping matches count: "\n \n" is
  // found twice in "\n \n \n".
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// Hall (2) north to Garden (3) north to Pond (4); down from the Hall is
// the Pit (5), which kills.
class MainLoopTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    AddRoom(3, "Garden");
    AddRoom(4, "Pond");
    AddRoom(5, "Pit").KillsPlayer = true;
    Connect(2, kNorth, 3);
    Connect(3, kNorth, 4);
    Connect(2, kDown, 5);
    g.SaveDir = dir.Path();
    Start(2);
  }
  // Plays a line whose questions get the answers typed after it.
  std::string PlayAnswering(std::string_view line,
                            std::initializer_list<std::string_view> answers) {
    screen.TypeLine(line);
    for (std::string_view a : answers) screen.TypeLine(a);
    played = PlayTypedLine(g);
    lineEnded = MainLoopEnds(g, played);
    return Output();
  }
  Played played = Played::GoesOn;  // what the line PlayAnswering played last led to
  void Reset() {
    g.PlayerRoom = 2;
    g.TurnCount = 0;
  }
  TempDir dir;
};

TEST_F(MainLoopTest, CompoundLinesPlayEveryPartAsATurn) {
  struct Case {
    std::string_view line;
    int room, turns;
  };
  // The fourth line walks 2, 3, 4 and back to 3, and the fifth walks 2, 3, 2, 3, so both cost
  // three turns.
  const Case cases[] = {
      {"north then north", 4, 2},           {"north and north", 4, 2}, {"north, north.", 4, 2},
      {"north then north and south", 3, 3},  // cut at THEN first, then at AND
      {"north and south then north", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Reset();
    std::string out = Play(c.line);
    EXPECT_EQ(g.PlayerRoom, c.room);
    EXPECT_EQ(g.TurnCount, c.turns);
    // a blank line after every part but the last
    EXPECT_EQ(Occurrences(out, "\n \n"), static_cast<std::size_t>(c.turns - 1)) << out;
  }
}

TEST_F(MainLoopTest, UndoAfterACompoundLineTakesBackItsLastPart) {
  Play("north then north");
  ASSERT_EQ(g.PlayerRoom, 4);
  Play("undo");
  EXPECT_EQ(g.PlayerRoom, 3);
  EXPECT_EQ(g.TurnCount, 1);
  // Undo goes back one step only: the first one used up the snapshot, so the second changes
  // nothing.
  EXPECT_NE(Play("undo").find("No undo information is available."), std::string::npos);
  EXPECT_EQ(g.PlayerRoom, 3);
}

// UNDO after a RESTORE goes back to the game before it, every record
// and the place index with it.
TEST_F(MainLoopTest, UndoAfterARestoreTakesItBack) {
  AddNoun(200, "LAMP", 2).Movable = true;
  PlayAnswering("save", {"slot"});
  // Two parts make the states easy to tell apart: the save has player and lamp both in room 2,
  // while the game before RESTORE has the player in 3 carrying the lamp.
  Play("get lamp and north");
  PlayAnswering("restore", {"slot"});
  ASSERT_EQ(g.PlayerRoom, 2);
  ASSERT_EQ(g.Nouns[0].Location, 2);
  Play("undo");
  EXPECT_EQ(g.PlayerRoom, 3);
  EXPECT_EQ(g.Nouns[0].Location, LOC_CARRIED);
  EXPECT_EQ(g.Rooms[2].ContentsCount, 0);
  EXPECT_EQ(NextNounAt(g, LOC_CARRIED, 0), 200);
}

TEST_F(MainLoopTest, AgainRepeatsTheLastPartOfTheLastLine) {
  Play("north and south and north");
  ASSERT_EQ(g.PlayerRoom, 3);
  Play("again");
  EXPECT_EQ(g.PlayerRoom, 4);
  Play("south");
  Play("g");
  EXPECT_EQ(g.PlayerRoom, 2);
  // Three turns for the first line, then one each for "again" (to 4), "south" (to 3) and "g" (to
  // 2): a repeated command costs a turn like a typed one.
  EXPECT_EQ(g.TurnCount, 6);
}

TEST_F(MainLoopTest, AgainAsALaterPartRepeatsThePartBeforeIt) {
  for (std::string_view line : {"north and g", "north and again", "north, again"}) {
    SCOPED_TRACE(line);
    Reset();
    Play(line);
    EXPECT_EQ(g.PlayerRoom, 4);
    EXPECT_EQ(g.TurnCount, 2);
    // The command that was repeated is kept, not the word "again", so one more AGAIN would still
    // go north.
    EXPECT_EQ(g.LastCommand, "NORTH");
  }
}

TEST_F(MainLoopTest, RejectedPartCostsNothingAndDropsTheRest) {
  struct Case {
    std::string_view line;
    int room, turns;
  };
  const Case cases[] = {
      {"frobnicate and north", 2, 0},
      {"north and frobnicate and north", 3, 1},
      {"", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Reset();
    Play(c.line);
    EXPECT_EQ(g.PlayerRoom, c.room);
    EXPECT_EQ(g.TurnCount, c.turns);
    EXPECT_FALSE(lineEnded);
  }
}

// PUT with a preposition it cannot use refuses in a way that drops the
// rest of the line, although the turn's second parse of the same words
// succeeds.
TEST_F(MainLoopTest, AVerbThatDropsTheRestOfTheLineKeepsItThroughTheSecondParse) {
  AddNoun(200, "LAMP", LOC_CARRIED).Movable = true;
  AddNoun(201, "TABLE", 2);
  std::string out = Play("put lamp over table and north");
  EXPECT_NE(out.find("Sorry, I don't understand what you mean."), std::string::npos) << out;
  EXPECT_EQ(g.PlayerRoom, 2);
  // The refusal comes from the verb, after the words were understood, so it costs a turn, unlike
  // an unknown word.
  EXPECT_EQ(g.TurnCount, 1);
}

TEST_F(MainLoopTest, KeywordsCostNoTurnAndTakeNoSnapshot) {
  Play("north");
  Play("undo");
  ASSERT_TRUE(g.UndoUnavailable);
  const std::int16_t turns = g.TurnCount;
  struct Case {
    std::string_view line;
    std::initializer_list<std::string_view> answers;
    std::string_view shows;
  };
  const Case cases[] = {
      {"keys", {}, "You may use the cursor keys to enter movement commands:"},
      {"KEYS.", {}, "CURSOR KEYS"},
      {"voq", {}, "Hall"},
      {"voq", {}, "Hall"},
      {"restart", {"no"}, "Are you sure you want to start over? (y/n) "},
      {"restart", {""}, "Are you sure you want to start over? (y/n) "},
      {"undo", {}, "No undo information is available."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string out = PlayAnswering(c.line, c.answers);
    EXPECT_NE(out.find(c.shows), std::string::npos) << out;
    EXPECT_EQ(g.TurnCount, turns);
    EXPECT_TRUE(g.UndoUnavailable);
    EXPECT_FALSE(lineEnded);
  }
  EXPECT_FALSE(g.Flags[0]);
  PlayAnswering("restart", {"yes"});
  EXPECT_EQ(played, Played::Restart);
  EXPECT_TRUE(lineEnded);
}

TEST_F(MainLoopTest, DebugModeFlipsWithVoq) {
  Play("voq");
  EXPECT_TRUE(g.Flags[0]);
  Play("voq");
  EXPECT_FALSE(g.Flags[0]);
  std::string out = Play("listrooms");  // an ordinary (unknown) command now
  EXPECT_EQ(out.find("#2: Hall"), std::string::npos);
}

// The end of input at the prompt is told without an exception; at a
// question it is still thrown, for the caller to end the game.
TEST_F(MainLoopTest, InputEndingAtThePromptPlaysNothing) {
  Reset();
  EXPECT_EQ(PlayTypedLineUnlessEnded(g), Played::InputEnded);
  EXPECT_EQ(Output(), " \n>");
  EXPECT_EQ(g.TurnCount, 0);
  EXPECT_THROW(PlayTypedLine(g), EndOfInput);
  screen.TypeLine("quit");
  EXPECT_THROW(PlayTypedLineUnlessEnded(g), EndOfInput);
}

TEST_F(MainLoopTest, QuitAnswers) {
  struct Case {
    std::string_view answer;
    bool ends;
  };
  const Case cases[] = {{"y", true}, {"Yes", true}, {"n", false}, {"", false}, {"maybe", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Reset();
    std::string out = PlayAnswering("quit", {c.answer});
    EXPECT_NE(out.find("Are you sure you want to quit now? (y/n) "), std::string::npos);
    EXPECT_EQ(out.find("OK - quitting game.") != std::string::npos, c.ends);
    EXPECT_EQ(lineEnded, c.ends);
    EXPECT_EQ(g.TurnCount, 1);
  }
}

TEST_F(MainLoopTest, WithdrawnQuitLetsTheRestOfTheLinePlay) {
  PlayAnswering("quit and north", {"n"});
  EXPECT_EQ(g.PlayerRoom, 3);
  EXPECT_FALSE(lineEnded);
  PlayAnswering("north then quit", {"y"});
  EXPECT_EQ(g.PlayerRoom, 4);
  EXPECT_TRUE(lineEnded);
}

TEST_F(MainLoopTest, DeathPromptAnswers) {
  constexpr std::string_view kPrompt = "Do you want to RESTART, RESTORE, UNDO or QUIT? ";
  struct Case {
    std::initializer_list<std::string_view> answers;
    std::size_t prompts;
    bool dead, restart;
  };
  const Case cases[] = {
      {{"quit"}, 1, true, false},
      {{"  queue "}, 1, true, false},
      {{"hello", "", "Q"}, 3, true, false},
      {{"restore", "q"}, 2, true, false},  // no saved game: asked again
      {{"undo"}, 1, false, false},
      {{"restart"}, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.answers.begin());
    Reset();
    g.PlayerDead = false;
    std::string out = PlayAnswering("down", c.answers);
    EXPECT_NE(out.find(" \n*** You have died ***\n \n"), std::string::npos);
    EXPECT_EQ(Occurrences(out, kPrompt), c.prompts);
    EXPECT_EQ(g.PlayerDead, c.dead);
    EXPECT_EQ(played == Played::Restart, c.restart);
    EXPECT_EQ(lineEnded, c.dead);
    EXPECT_EQ(g.PlayerRoom, c.dead ? 5 : 2);
  }
}

// A fatal room that also ends or wins the game: taking the death back at
// the prompt takes back that ending too, so play goes on.
TEST_F(MainLoopTest, DeathTakenBackAtThePromptDoesNotEndTheGame) {
  PlayAnswering("save", {"slot"});
  ASSERT_TRUE(dir.Exists("SLOT.SAV"));
  for (bool wins : {false, true}) {
    g.EditRoom(5).EndsGame = !wins;
    g.EditRoom(5).WinsGame = wins;
    for (std::initializer_list<std::string_view> answers :
         {std::initializer_list<std::string_view>{"undo"}, {"restore", "slot"}}) {
      SCOPED_TRACE(std::string(*answers.begin()) + (wins ? " wins" : " ends"));
      Reset();
      PlayAnswering("down", answers);
      EXPECT_EQ(g.PlayerRoom, 2);
      EXPECT_FALSE(g.PlayerDead);
      EXPECT_FALSE(g.GameOver);
      EXPECT_FALSE(g.GameWon);
      EXPECT_FALSE(lineEnded);
    }
  }
}

TEST_F(MainLoopTest, LineAfterAnUndoneDeathGoesOn) {
  // The undo returns the player to the Hall, from where the remaining "north" leads to 3.
  PlayAnswering("down and north", {"undo"});
  EXPECT_FALSE(g.PlayerDead);
  EXPECT_EQ(g.PlayerRoom, 3);
}

TEST_F(MainLoopTest, WinningAndEndingRoomsEndTheLoop) {
  g.EditRoom(3).WinsGame = true;
  g.EditRoom(4).EndsGame = true;
  Play("north and north");
  EXPECT_TRUE(g.GameWon);
  EXPECT_EQ(g.PlayerRoom, 3);  // the rest of the line is dropped
  EXPECT_TRUE(lineEnded);
}

}  // namespace
}  // namespace plove
