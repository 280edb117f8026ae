// Action tokens, each run alone as the one token of a command, and
// MoveObject with the contents counts it keeps.
#include "commands/actions.h"

#include <functional>
#include <string>
#include <vector>

#include "commands/engine_fixture.h"
#include "console/window.h"

namespace plove::testing {
namespace {

// Each test builds one small game world, loads a single command holding one action token, runs a
// pass over it and looks at the game state and the printed text. Act is the path nearly all of
// them take: it empties the command table, stores the token under a GET command and hands back
// what the pass printed. Simple actions go through a table in which every case gets a fresh world.
// Actions that ask questions, draw at random, touch the clock or change passages have tests of
// their own, which call Act repeatedly on one world and so must reset whatever the previous call
// changed.
class ActionTest : public EngineFixture {
 protected:
  // These values are picked so that the cases below have distinct results. Variable 3 is negative,
  // 4 is an ordinary number, 6 holds a room number and 7 an object number, so an action that takes
  // its target from a variable can be told apart from one that uses the variable's own number.
  ActionTest() {
    BuildWorld();
    g.Variables[3] = -1;
    g.Variables[4] = 7;
    g.Variables[6] = 3;
    g.Variables[7] = 206;
    g.Hour = 9;
    g.Minute = 30;
    // Starting at 1 rather than 0 lets the wrap case work: 1 + 32767 is 32768, which in sixteen
    // bits becomes -32768.
    g.BonusScore = 1;
  }
  // Runs a command holding the one action; returns what it printed.
  std::string Act(int code, int p1 = 0, int p2 = 0, std::string_view noun = "12",
                  std::string_view object = "-7") {
    // A range from 0 to -1 is empty, so together with a zero CommandCount this drops the commands
    // of earlier calls. Without it a second Act in the same test would run the first action again.
    g.StartIndex.fill(0);
    g.EndIndex.fill(-1);
    g.CommandCount = 0;
    // ANY for noun and object lets the command match whatever words the caller passes, including
    // words that name nothing.
    SetTokens(Cmd("GET", "ANY", "ANY", {}), Token(code, p1, p2));
    return Pass("GET", noun, object);
  }
};

// One row of the table. The check gets the game after the pass and the text it printed, and most
// rows look at only one of the two. The name becomes part of the test name, so it must be unique
// and made of letters, digits or underscores.
struct ActionCase {
  const char* name;
  int code, p1, p2;
  std::function<void(Game&, const std::string&)> check;
};

// The test framework constructs this fixture anew for each row, so no row sees the effects of
// another and their order does not matter.
class ActionTableTest : public ActionTest, public ::testing::WithParamInterface<ActionCase> {};

using G = Game&;
using S = const std::string&;

// Beside each ordinary effect stand rows with numbers that name nothing: room 150, variable 26,
// place 500. These expect the old value to stay, or an object to go nowhere where its partner has
// no location. Minutes are added without carrying into the hour, so 30 + 45 gives 75, and with
// variable 3 at -1 they go to 29. Sums wrap at sixteen bits: 7 + 32767 is 32774, stored as -32762.
INSTANTIATE_TEST_SUITE_P(
    Codes, ActionTableTest,
    ::testing::Values(
        ActionCase{"GoToRoom", 101, 3, 0, [](G g, S) { EXPECT_EQ(g.PlayerRoom, 3); }},
        ActionCase{"GoToNoRoom", 101, 150, 0, [](G g, S) { EXPECT_EQ(g.PlayerRoom, 2); }},
        ActionCase{"StoreRoom", 103, 5, 0, [](G g, S) { EXPECT_EQ(g.Variables[5], 2); }},
        ActionCase{"StoreNoun", 104, 5, 0, [](G g, S) { EXPECT_EQ(g.Variables[5], 201); }},
        ActionCase{"StoreObject", 105, 5, 0, [](G g, S) { EXPECT_EQ(g.Variables[5], 200); }},
        ActionCase{"StoreInNoVariable", 103, 26, 0,
                   [](G g, S) { EXPECT_EQ(g.Variables[25], 0); }},
        ActionCase{"GoToVariablesRoom", 106, 6, 0, [](G g, S) { EXPECT_EQ(g.PlayerRoom, 3); }},
        ActionCase{"MoveToVariablesPlace", 107, 206, 6,
                   [](G g, S) {
                     // The place comes from variable 6, which holds 3, and not from the number 6
                     // itself. Room 3 had no contents before, so its count becomes 1.
                     EXPECT_EQ(g.Noun(206).Location, 3);
                     EXPECT_EQ(g.Room(3).ContentsCount, 1);
                   }},
        ActionCase{"MoveToNoVariablesPlace", 107, 200, 26,
                   [](G g, S) { EXPECT_EQ(g.Noun(200).Location, LOC_CARRIED); }},
        ActionCase{"CarryVariablesObject", 108, 7, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(206).Location, LOC_CARRIED);
                     // Three nouns are carried at the start, 200, 204 and 207, and the fourth is
                     // the one named by variable 7.
                     EXPECT_EQ(g.CarriedCount, 4);
                   }},
        ActionCase{"SayVariablesMessage", 109, 3, 0,
                   [](G, S out) { EXPECT_EQ(out, "MESSAGE #-1 is missing from .MSG file!\n"); }},
        ActionCase{"Carry", 110, 206, 0,
                   [](G g, S) { EXPECT_EQ(g.Noun(206).Location, LOC_CARRIED); }},
        ActionCase{"Wear", 111, 206, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(206).Location, LOC_WORN);
                     // Noun 203 is worn from the start, so the count goes from 1 to 2.
                     EXPECT_EQ(g.WornCount, 2);
                   }},
        ActionCase{"BringHere", 112, 206, 0,
                   [](G g, S) { EXPECT_EQ(g.Noun(206).Location, 2); }},
        ActionCase{"BringHereToo", 121, 205, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(205).Location, 2);
                     // Noun 205 was inside 204, so the count that drops is the container's, from 1
                     // to 0, and not one kept for a room.
                     EXPECT_EQ(g.Noun(204).ContentsCount, 0);
                   }},
        ActionCase{"CarryNoun", 114, 0, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(201).Location, LOC_CARRIED);
                     // The box was the only noun directly in room 2. What lies inside the box is
                     // counted by the box and not by the room.
                     EXPECT_EQ(g.Room(2).ContentsCount, 0);
                   }},
        ActionCase{"WearNoun", 115, 0, 0,
                   [](G g, S) { EXPECT_EQ(g.Noun(201).Location, LOC_WORN); }},
        ActionCase{"DropEverythingCarried", 118, 0, 0,
                   [](G g, S) {
                     // Only what is held directly is dropped. A noun inside a carried container
                     // keeps the container as its location and travels with it.
                     for (int n : {200, 204, 207}) EXPECT_EQ(g.Noun(n).Location, 2) << n;
                     EXPECT_EQ(g.Noun(205).Location, 204);  // still in the bag
                     EXPECT_EQ(g.CarriedCount, 0);
                     // The box already here and the three dropped nouns make 4. The noun in the
                     // bag adds nothing to the room's count.
                     EXPECT_EQ(g.Room(2).ContentsCount, 4);
                   }},
        ActionCase{"DropEverythingWorn", 119, 0, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(203).Location, 2);
                     EXPECT_EQ(g.WornCount, 0);
                   }},
        ActionCase{"Die", 120, 0, 0,
                   [](G g, S) {
                     EXPECT_TRUE(g.PlayerDead);
                   }},
        ActionCase{"MoveTo", 122, 206, 3, [](G g, S) { EXPECT_EQ(g.Noun(206).Location, 3); }},
        ActionCase{"MoveToNoPlace", 122, 206, 500,
                   [](G g, S) { EXPECT_EQ(g.Noun(206).Location, 0); }},
        ActionCase{"MoveNoObject", 122, 150, 3,
                   [](G g, S) { EXPECT_EQ(g.Room(3).ContentsCount, 0); }},
        ActionCase{"MoveIntoItself", 122, 201, 201,
                   [](G g, S) { EXPECT_EQ(g.Noun(201).Location, 2); }},
        ActionCase{"MoveNounTo", 124, 3, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(201).Location, 3);
                     // The content still names the box as its location, so moving a container
                     // needs no change to what it holds.
                     EXPECT_EQ(g.Noun(202).Location, 201);
                   }},
        ActionCase{"LeaveTheWorthless", 125, 3, 0,
                   [](G g, S) {
                     // Action 125 moves the carried nouns worth 0 or more: 204, worth 0, goes
                     // along while 207, worth -5, stays in hand. Action 126 in the next case draws
                     // the line above 0, so there 204 stays too.
                     EXPECT_EQ(g.Noun(200).Location, 3);
                     EXPECT_EQ(g.Noun(204).Location, 3);
                     EXPECT_EQ(g.Noun(207).Location, LOC_CARRIED);  // worth -5
                   }},
        ActionCase{"LeaveThoseWorthAtMost", 126, 3, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(200).Location, 3);
                     EXPECT_EQ(g.Noun(204).Location, LOC_CARRIED);  // worth 0
                   }},
        ActionCase{"MoveEverythingFrom", 127, 2, 3,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(201).Location, 3);
                     // Both counts are checked because a bulk move has to lower the old room and
                     // raise the new one for each noun it takes.
                     EXPECT_EQ(g.Room(2).ContentsCount, 0);
                     EXPECT_EQ(g.Room(3).ContentsCount, 1);
                   }},
        ActionCase{"SendAway", 128, 200, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(200).Location, 0);
                     // One of the three carried nouns is gone, which leaves 2.
                     EXPECT_EQ(g.CarriedCount, 2);
                   }},
        ActionCase{"SendNounAway", 129, 0, 0, [](G g, S) { EXPECT_EQ(g.Noun(201).Location, 0); }},
        ActionCase{"Swap", 130, 200, 201,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(200).Location, 2);
                     EXPECT_EQ(g.Noun(201).Location, LOC_CARRIED);
                     // Each place loses one noun and gains one, so both counts end where they
                     // began. Moving only one of the pair, or counting only one side, would show
                     // here.
                     EXPECT_EQ(g.CarriedCount, 3);
                     EXPECT_EQ(g.Room(2).ContentsCount, 1);
                   }},
        ActionCase{"PutBeside", 131, 206, 202,
                   [](G g, S) {
                     // Beside means at the same location: 202 is in the box 201, so 206 goes into
                     // the box as well, and the box's count rises from 1 to 2.
                     EXPECT_EQ(g.Noun(206).Location, 201);
                     EXPECT_EQ(g.Noun(201).ContentsCount, 2);
                   }},
        ActionCase{"PutNounBeside", 132, 200, 0,
                   [](G g, S) { EXPECT_EQ(g.Noun(201).Location, LOC_CARRIED); }},
        // A number that is no object has no location: its partner goes nowhere.
        ActionCase{"SwapWithNoObject", 130, 200, 150,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(200).Location, LOC_NOWHERE);
                     // The lamp leaves the player's hands although there is no partner to take its
                     // place, so the count falls from 3 to 2.
                     EXPECT_EQ(g.CarriedCount, 2);
                   }},
        ActionCase{"PutBesideNoObject", 131, 200, 150,
                   [](G g, S) { EXPECT_EQ(g.Noun(200).Location, LOC_NOWHERE); }},
        ActionCase{"PutNounBesideNoObject", 132, 150, 0,
                   [](G g, S) {
                     EXPECT_EQ(g.Noun(201).Location, LOC_NOWHERE);
                     EXPECT_EQ(g.Room(2).ContentsCount, 0);
                   }},
        ActionCase{"StartFollowing", 133, 301, 0,
                   [](G g, S) { EXPECT_TRUE(g.Creature(301).FollowsPlayer); }},
        ActionCase{"StopFollowing", 134, 300, 0,
                   [](G g, S) { EXPECT_FALSE(g.Creature(300).FollowsPlayer); }},
        ActionCase{"SendFollowers", 135, 3, 0,
                   [](G g, S) {
                     // The follower goes ahead to room 3 while the player stays in room 2, so this
                     // action must not move the player too.
                     EXPECT_EQ(g.Creature(300).Location, 3);
                     EXPECT_EQ(g.PlayerRoom, 2);
                   }},
        ActionCase{"SayOneOf", 137, 4, 4, [](G, S out) { EXPECT_EQ(out, "m4\n"); }},
        ActionCase{"Open", 139, 204, 0, [](G g, S) { EXPECT_TRUE(g.Noun(204).Open); }},
        ActionCase{"Close", 140, 201, 0, [](G g, S) { EXPECT_FALSE(g.Noun(201).Open); }},
        ActionCase{"Lock", 141, 201, 0, [](G g, S) { EXPECT_TRUE(g.Noun(201).Locked); }},
        ActionCase{"Unlock", 142, 203, 0, [](G g, S) { EXPECT_FALSE(g.Noun(203).Locked); }},
        ActionCase{"CloseNoun", 144, 0, 0, [](G g, S) { EXPECT_FALSE(g.Noun(201).Open); }},
        ActionCase{"LockNoun", 145, 0, 0, [](G g, S) { EXPECT_TRUE(g.Noun(201).Locked); }},
        ActionCase{"AddScore", 148, 10, 0, [](G g, S) { EXPECT_EQ(g.BonusScore, 11); }},
        ActionCase{"AddScoreWraps", 148, 32767, 0,
                   [](G g, S) { EXPECT_EQ(g.BonusScore, -32768); }},
        ActionCase{"TakeScore", 149, 3, 0, [](G g, S) { EXPECT_EQ(g.BonusScore, -2); }},
        ActionCase{"Wait", 152, 0, 0, [](G, S out) { EXPECT_EQ(out, "Time passes...\n"); }},
        ActionCase{"Describe", 155, 300, 0, [](G, S out) { EXPECT_EQ(out, "A BOB is here.\n"); }},
        ActionCase{"DescribeNothing", 155, 150, 0, [](G, S out) { EXPECT_EQ(out, ""); }},
        ActionCase{"Say", 157, 3, 0, [](G, S out) { EXPECT_EQ(out, "m3\n"); }},
        ActionCase{"SetFlag", 164, 9, 0, [](G g, S) { EXPECT_TRUE(g.Flags[9]); }},
        ActionCase{"ClearFlag", 165, 1, 0, [](G g, S) { EXPECT_FALSE(g.Flags[1]); }},
        ActionCase{"FlipFlag", 166, 2, 0, [](G g, S) { EXPECT_TRUE(g.Flags[2]); }},
        ActionCase{"StartCounter", 167, 3, 0, [](G g, S) { EXPECT_EQ(g.Counters[3], 1); }},
        ActionCase{"AddMinutes", 169, 45, 0, [](G g, S) { EXPECT_EQ(g.Minute, 75); }},
        ActionCase{"SetHour", 171, 11, 0, [](G g, S) { EXPECT_EQ(g.Hour, 11); }},
        ActionCase{"SetMinute", 172, 5, 0, [](G g, S) { EXPECT_EQ(g.Minute, 5); }},
        ActionCase{"AddVariableMinutes", 173, 3, 0, [](G g, S) { EXPECT_EQ(g.Minute, 29); }},
        ActionCase{"SetVariableHour", 175, 4, 0, [](G g, S) { EXPECT_EQ(g.Hour, 7); }},
        ActionCase{"SetVariableMinute", 176, 4, 0, [](G g, S) { EXPECT_EQ(g.Minute, 7); }},
        ActionCase{"NoVariableMinute", 176, 26, 0, [](G g, S) { EXPECT_EQ(g.Minute, 30); }},
        ActionCase{"SetVariable", 177, 5, 123, [](G g, S) { EXPECT_EQ(g.Variables[5], 123); }},
        ActionCase{"AddToVariable", 178, 4, 3, [](G g, S) { EXPECT_EQ(g.Variables[4], 10); }},
        ActionCase{"AddToVariableWraps", 178, 4, 32767,
                   [](G g, S) { EXPECT_EQ(g.Variables[4], -32762); }},
        ActionCase{"TakeFromVariable", 179, 4, 10, [](G g, S) { EXPECT_EQ(g.Variables[4], -3); }},
        ActionCase{"AddVariables", 180, 4, 3, [](G g, S) { EXPECT_EQ(g.Variables[4], 6); }},
        ActionCase{"SubtractVariables", 181, 4, 3, [](G g, S) { EXPECT_EQ(g.Variables[4], 8); }},
        ActionCase{"AddNoVariable", 180, 4, 26, [](G g, S) { EXPECT_EQ(g.Variables[4], 7); }},
        ActionCase{"RandomUpToZero", 182, 4, 0, [](G g, S) { EXPECT_EQ(g.Variables[4], 0); }},
        ActionCase{"ReadNounWord", 183, 5, 0, [](G g, S) { EXPECT_EQ(g.Variables[5], 12); }},
        ActionCase{"ReadObjectWord", 184, 5, 0, [](G g, S) { EXPECT_EQ(g.Variables[5], -7); }},
        ActionCase{"Win", 185, 0, 0, [](G g, S) { EXPECT_TRUE(g.Room(2).WinsGame); }},
        ActionCase{"EndGame", 186, 0, 0, [](G g, S) { EXPECT_TRUE(g.Room(2).EndsGame); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The check runs on the same game object the pass has changed. The last expectation also pins what
// happens after the command: code 120 stops the built-in verb and every other code in the table
// lets it run.
TEST_P(ActionTableTest, HasItsEffect) {
  const ActionCase& c = GetParam();
  const std::string printed = Act(c.code, c.p1, c.p2);
  c.check(g, printed);
  // Of these only a death stops the built-in verb.
  EXPECT_EQ(verbAfter, c.code == 120 ? VerbAfterPass::Stopped : VerbAfterPass::Runs);
}

// A word must be a whole number that fits the variable. Trailing letters spoil it, 99999 is beyond
// the sixteen-bit range, and the empty word has no digits, so each of them reads as 0.
TEST_F(ActionTest, WordsThatAreNoWholeNumberReadAsZero) {
  for (std::string_view word : {"LAMP", "12X", "99999", ""}) {
    // The variable starts at 4 so that a 0 afterwards proves the action wrote it, and not that it
    // left the variable alone.
    g.Variables[5] = 4;
    Act(183, 5, 0, word);
    EXPECT_EQ(g.Variables[5], 0) << word;
  }
  // In the ANY pass the noun word is "ANY".
  g.Variables[5] = 4;
  // This part needs a command for the ANY pass, which Act cannot make, so the table is emptied
  // here by hand in the same way.
  g.StartIndex.fill(0);
  g.EndIndex.fill(-1);
  g.CommandCount = 0;
  AnyCmd({183, 5});
  // The typed noun is 12, which the table case for 183 reads as 12. Here the result is 0, because
  // the word seen during this pass is not the typed one.
  Pass("GET", "12");
  EXPECT_EQ(g.Variables[5], 0);
}

// MoveObject is called directly, so this covers its own bookkeeping apart from any action code.
TEST_F(ActionTest, MoveObjectKeepsCountsAndReleasesPlacements) {
  // The placement is set by hand, with no move, so the first call has a position to release while
  // the noun's location is still nowhere.
  g.EditNoun(206).Position = "on";
  g.EditNoun(206).PlacedOn = 201;
  MoveObject(g, 206, 201);
  EXPECT_EQ(g.Noun(206).Position, "none");
  // The box held one noun, and 206 makes two. The next move takes 206 away again, and the count
  // must return to 1 and not merely stop growing.
  EXPECT_EQ(g.Noun(201).ContentsCount, 2);
  MoveObject(g, 206, LOC_NOWHERE);
  EXPECT_EQ(g.Noun(201).ContentsCount, 1);
  MoveObject(g, 300, 3);  // a creature: no counts change
  EXPECT_EQ(g.Creature(300).Location, 3);
  EXPECT_EQ(g.Room(3).ContentsCount, 0);
  // Room 2 still counts the box alone. Creatures change their location without being counted on
  // either side.
  EXPECT_EQ(g.Room(2).ContentsCount, 1);
}

// The range 5 to 7 surrounds the player's room 6, so a right draw gives 5 or 7 and a draw that
// ignores the player would soon give 6.
TEST_F(ActionTest, RandomRoomIsNeverThePlayersOwn) {
  // The world needs these extra rooms, since only numbers that are rooms can be drawn.
  for (int r = 4; r <= 7; ++r) AddRoom(r, "Room");
  g.PlayerRoom = 6;
  bool seen5 = false, seen7 = false;
  for (int k = 0; k < 100; ++k) {
    // The action itself moves the player, so the start must be restored before each draw.
    // Otherwise room 6 would no longer be the one to avoid.
    g.PlayerRoom = 6;
    Act(102, 5, 7);
    EXPECT_NE(g.PlayerRoom, 6);
    seen5 |= g.PlayerRoom == 5;
    seen7 |= g.PlayerRoom == 7;
  }
  // Both ends of the range must turn up. With even odds, a hundred draws that miss one of them are
  // practically impossible, so a failure means an end is left out.
  EXPECT_TRUE(seen5 && seen7);
  // A range that holds only the player's room, or no room, changes nothing.
  for (auto [first, last] : {std::pair{6, 6}, std::pair{150, 170}, std::pair{-5, 1}}) {
    g.PlayerRoom = 6;
    Act(102, first, last);
    EXPECT_EQ(g.PlayerRoom, 6);
  }
}

// Taking minutes off borrows at most one hour. With 5:10 less 200 the minute is -190, one borrow
// adds 60, and 4 with -130 is what remains. Taking 30 from 9:30 gives exactly 0, which is not
// below zero and borrows nothing.
TEST_F(ActionTest, TakingMinutesOffBorrowsOneHour) {
  struct Case {
    bool clock24;
    int hour, minute, x, hourAfter, minuteAfter;
  };
  // The hour before the first depends on the clock: on the 24-hour clock 0 goes back to 23, on the
  // 12-hour clock 1 goes back to 12.
  for (Case c : {Case{false, 12, 10, 20, 11, 50}, Case{true, 0, 10, 20, 23, 50},
                 Case{false, 1, 10, 20, 12, 50}, Case{false, 5, 30, 20, 5, 10},
                 Case{false, 9, 30, 30, 9, 0}, Case{true, 5, 10, 200, 4, -130}}) {
    g.Clock24 = c.clock24;
    g.Hour = static_cast<std::int16_t>(c.hour);
    g.Minute = static_cast<std::int16_t>(c.minute);
    g.IsPM = true;
    Act(170, c.x);
    EXPECT_EQ(g.Hour, c.hourAfter) << c.hour << ":" << c.minute << " - " << c.x;
    EXPECT_EQ(g.Minute, c.minuteAfter) << c.hour << ":" << c.minute << " - " << c.x;
    // The half of the day is left alone even when the borrow goes from 12 back to 11.
    EXPECT_TRUE(g.IsPM);
  }
  // Action 174 takes the minutes from a variable and must borrow in the same way: 1:10 less 20 is
  // 12:50.
  g.Variables[5] = 20;
  g.Hour = 1;
  g.Minute = 10;
  g.Clock24 = false;
  Act(174, 5);
  EXPECT_EQ(g.Hour, 12);
  EXPECT_EQ(g.Minute, 50);
}

TEST_F(ActionTest, SoundsPausesAndClearing) {
  Act(160, 440, 200);
  Act(153, 3);
  Act(153, 70);  // 70000 ms taken modulo 65536
  // In the recorded pairs a first number of -1 marks a wait, with its milliseconds second. The
  // sound gives three entries, the tone, its wait and a 0, and each pause gives one: 3000, then
  // 70000 - 65536 = 4464.
  EXPECT_EQ(screen.Sounds(), (std::vector<std::pair<int, int>>{
                                 {440, 0}, {-1, 200}, {0, 0}, {-1, 3000}, {-1, 4464}}));
  // A non-zero count is set first, so the 0 afterwards shows that clearing the screen restarts the
  // count of lines.
  g.LinesSincePause = 5;
  Act(154);
  EXPECT_EQ(g.LinesSincePause, 0);
}

// The first reply, 7, lies outside 1 to 3 and brings the question again. The second is accepted
// because a number is found among other words.
TEST_F(ActionTest, NumberQuestionAsksUntilTheNumberFits) {
  screen.TypeLine("7");
  screen.TypeLine("it is 2");
  const std::string out = Act(161, 1, 3);
  EXPECT_EQ(g.NumberAnswer, 2);
  EXPECT_EQ(out.find("What number (from 1 to 3)? "), 0u) << out;
  // The search starts at position 10, past the start of the first question, so it can only find a
  // second one.
  EXPECT_NE(out.find("What number (from 1 to 3)? ", 10), std::string::npos) << out;

  // With both bounds 0 the question names no range, and a reply without a number is accepted as 0
  // instead of being asked again.
  screen.TypeLine("none");
  EXPECT_EQ(Act(161, 0, 0).find("What number? "), 0u);
  EXPECT_EQ(g.NumberAnswer, 0);
  // Bounds the wrong way round still take a number between them.
  screen.TypeLine("4");
  Act(161, 5, 3);
  EXPECT_EQ(g.NumberAnswer, 4);
}

// The odd spacing in the stored texts is deliberate: asking trims the question and stores the
// answer with single spaces between and around its words. Repeating the question must not add more
// spaces each time, which is why the stored answer is checked in every round.
TEST_F(ActionTest, QuestionMatchesWholeWordsAndStaysTheSameWhenAskedAgain) {
  g.Questions[2] = "   Which way out?";
  g.Answers[2] = "RED  DOOR";
  struct Reply {
    const char* typed;
    bool right;
  };
  // A reply is right when it contains the answer or is itself a whole part of it, in either case
  // of letters. With spaces around it, DOOR is found in the stored answer and DOO is not. The
  // empty reply is wrong, although an empty string is found in any text.
  for (Reply r : {Reply{"THE RED DOOR", true}, Reply{"a red door", true}, Reply{"RED DOOR", true},
                  Reply{"DOOR", true}, Reply{"RED", true}, Reply{"REDDOOR", false},
                  Reply{"DOO", false}, Reply{"", false}}) {
    screen.TypeLine(r.typed);
    const std::string out = Act(162, 2);
    EXPECT_EQ(g.AnswerCorrect, r.right) << r.typed;
    EXPECT_EQ(out.find("Which way out?"), 0u) << out;
    EXPECT_EQ(g.Answers[2], " RED DOOR ");
  }
  EXPECT_EQ(g.Questions[2], "Which way out?");
  // A free slot or a number that names no question asks nothing.
  for (int q : {3, 0, 26, -1}) {
    // Set to true beforehand, so that false shows the action clears an old result even when it
    // asks nothing.
    g.AnswerCorrect = true;
    EXPECT_EQ(Act(162, q), "");
    EXPECT_FALSE(g.AnswerCorrect);
  }
}

// A passage is stored twice, once as an exit of each room, and the action keeps the two in step.
// Direction 1 is kept in Exits[0] and its opposite in Exits[1].
TEST_F(ActionTest, PassagesChangeOnBothSides) {
  AddRoom(4, "Attic");
  Connect(2, 1, 3);  // north to the cellar, south back
  Act(163, 1, 4);    // north now leads to the attic
  EXPECT_EQ(g.Room(2).Exits[0], 4);
  EXPECT_EQ(g.Room(4).Exits[1], 2);
  EXPECT_EQ(g.Room(3).Exits[1], 2);  // the old way back stays
  // Target 0 closes the passage. The way back is found through the room the exit led to, so room 4
  // loses its exit as well.
  Act(163, 1, 0);
  EXPECT_EQ(g.Room(2).Exits[0], 0);
  EXPECT_EQ(g.Room(4).Exits[1], 0);
  // An exit above 1000 stands for a message, here number 5, and leads to no room. Closing it
  // therefore has no far side to update.
  g.EditRoom(2).Exits[2] = 1005;  // a message exit east
  Act(163, 3, 0);
  EXPECT_EQ(g.Room(2).Exits[2], 0);
  // Directions and rooms out of range change nothing.
  Connect(2, 1, 3);
  // Directions run from 1 to 12, so 0 and 13 fall just outside, and neither 150 nor 1 is accepted
  // as a room. The north exit must still lead to room 3 after each try.
  for (auto [d, r] : {std::pair{0, 3}, std::pair{13, 3}, std::pair{1, 150}, std::pair{1, 1}}) {
    Act(163, d, r);
    EXPECT_EQ(g.Room(2).Exits[0], 3) << d << " " << r;
  }
}

// Flag 0 turns the trace on. It counts directions from 0, so direction 1 shows as 0 and its
// opposite as 1, and the linked room is the one the exit led to before it was closed.
TEST_F(ActionTest, PassageChangeTracesInDebugMode) {
  Connect(2, 1, 3);
  g.Flags[0] = true;
  const std::string out = Act(163, 1, 0);
  EXPECT_NE(out.find("Direction   = 0\nOpposite    = 1\nTarget Room = 0\nLinked Room = 3\n"),
            std::string::npos)
      << out;
}

// Visited is true both before and after, so it is LastDescribedRoom that shows the description was
// really printed.
TEST_F(ActionTest, DescribingTheRoomAfreshForgetsTheVisit) {
  g.EditRoom(2).Visited = true;
  Act(156);
  EXPECT_TRUE(g.Room(2).Visited);  // described now, so visited again
  EXPECT_EQ(g.LastDescribedRoom, 2);
}

// Leading spaces are part of the author's layout and stay, while trailing ones are cut. No box is
// drawn in this mode.
TEST_F(ActionTest, QuotationPrintsPlainLinesOnAPlainConsole) {
  WriteMessageLines(21, {"  To be,  ", "or not."});
  EXPECT_EQ(Act(158, 21), "  To be,\nor not.\n");
}

// Passes false to the base fixture, where ActionTest takes its default, and so gets the screen on
// which quotations are drawn as boxes.
class QuoteBoxTest : public EngineFixture {
 protected:
  QuoteBoxTest() : EngineFixture(false) {}
};

TEST_F(QuoteBoxTest, BoxIsDrawnInStatusColoursOutsideTheText) {
  // The spaces after the comma must not count towards the width, so the second line, with 13
  // characters, is the longest.
  WriteMessageLines(21, {"To be,   ", "or not to be."});
  SelectTextWindow(g);
  // The cursor is put at a known place away from the left edge, so that the checks at the end show
  // where the box leaves it.
  g.Io->GoTo(5, 10);
  const std::string out = [&] {
    SetTokens(Cmd("GET", "ANY", "ANY", {}), {158, 21});
    return Pass("GET");
  }();
  EXPECT_EQ(out, "");  // nothing in the text stream or the script
  // Longest line 13, so the box is 16 wide: columns 32..48, rows 4..7.
  EXPECT_EQ(screen.Row(4).substr(31, 17), std::string(17, ' '));
  // Column 32 is index 31 of the row. Two spaces, the 13 columns of text and two more spaces fill
  // the 17 columns, and the shorter line is padded to the same width.
  EXPECT_EQ(screen.Row(5).substr(31, 17), "  To be,         ");
  EXPECT_EQ(screen.Row(6).substr(31, 17), "  or not to be.  ");
  // Two opposite corners carry the status colour, and the columns just left and right of the box
  // do not, which fixes its edges exactly.
  EXPECT_EQ(screen.ColourAt(32, 4), StatusColour(g));
  EXPECT_EQ(screen.ColourAt(48, 7), StatusColour(g));
  EXPECT_NE(screen.ColourAt(31, 5), StatusColour(g));
  EXPECT_NE(screen.ColourAt(49, 5), StatusColour(g));
  // The cursor is back on row 10 but in column 1 instead of 5, so later text starts on a fresh
  // line position.
  EXPECT_EQ(g.Io->CursorCol(), 1);
  EXPECT_EQ(g.Io->CursorRow(), 10);
}

// Ninety characters cannot fit a row of 80, so the box starts at the left edge and the text is
// cut: 2 spaces of margin and 78 characters.
TEST_F(QuoteBoxTest, WideBoxStaysOnTheScreen) {
  WriteMessageLines(21, {std::string(90, 'x')});
  SetTokens(Cmd("GET", "ANY", "ANY", {}), {158, 21});
  Pass("GET");
  EXPECT_EQ(screen.Row(5), "  " + std::string(78, 'x'));
}

}  // namespace
}  // namespace plove::testing
