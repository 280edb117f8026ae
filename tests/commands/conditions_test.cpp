// Condition tokens, each run as the first token of a command whose only
// action says "m1": the command prints m1 exactly when the condition holds.
#include "commands/conditions.h"

#include <string>
#include <vector>

#include "commands/engine_fixture.h"
#include "database/turns.h"

namespace plove::testing {
namespace {

// Each test decides whether a condition token holds in a small, fully known world. Holds is the
// usual way: it puts the condition before a "say m1" action in one command, runs a pass and takes
// the printed m1 as a yes, which tests the condition together with the code that stops a command.
// Conditions that need an addressee, special words or many draws call TestCondition directly. The
// world is built anew for every test and table row, but within one test changes to it carry over
// from check to check.
class ConditionTest : public EngineFixture {
 protected:
  // The values sit beside the numbers in the table, so that equal, above and below can each be
  // tested from both sides. Counter 2 is 4, for instance, and is compared with 4 and 5, and
  // variable 3 is negative so that signed comparison is covered.
  ConditionTest() {
    BuildWorld();
    g.Flags[1] = true;
    g.Counters[2] = 4;
    g.Variables[3] = -1;
    g.Variables[4] = 7;
    g.Hour = 9;
    g.Minute = 30;
    g.TurnCount = 10;
    g.NumberAnswer = 3;
    g.AnswerCorrect = true;
    g.FirstVisitDescribed = true;
  }
  // Whether a command made of the condition and "say m1" says it.
  bool Holds(int code, int p1 = 0, int p2 = 0, bool beforeVerb = true) {
    std::vector<int> words = Token(code, p1, p2);
    // Action 157 with message 1 joins the same command, so it runs only if the condition before it
    // held.
    words.insert(words.end(), {157, 1});
    // The range from 0 to -1 is empty, so commands left by an earlier call are gone and cannot
    // print m1 in place of this one.
    g.StartIndex.fill(0);
    g.EndIndex.fill(-1);
    g.CommandCount = 0;
    SetTokens(Cmd("GET", "ANY", "ANY", {}), words);
    printed = Pass("GET", "BOX", "LAMP", beforeVerb);
    // Only the end of the text is compared, because a condition that asks the player something
    // prints its question first.
    return printed.ends_with("m1\n");
  }
  // Keeps the whole text of the last pass, so that a test can also look at what came before m1.
  std::string printed;
};

// One row: a condition code, its two parameters and the expected answer. A code that takes fewer
// parameters has 0 in the rest.
struct ConditionCase {
  int code, p1, p2;
  bool holds;
};

// Every row starts from the constructor's world, so rows can be added or moved without affecting
// one another.
class ConditionTableTest : public ConditionTest,
                           public ::testing::WithParamInterface<ConditionCase> {};

// NounNum is the BOX (201), ObjectNum the LAMP (200), flag 1 is set,
// counter 2 is 4, variables 3 and 4 are -1 and 7, the time 9:30 AM.
INSTANTIATE_TEST_SUITE_P(
    Codes, ConditionTableTest,
    ::testing::Values(
        // Where the player is; what is carried and worn.
        ConditionCase{0, 2, 0, true}, ConditionCase{0, 3, 0, false}, ConditionCase{1, 1, 0, true},
        ConditionCase{1, 2, 0, false}, ConditionCase{2, 3, 0, true}, ConditionCase{2, 2, 0, false},
        ConditionCase{3, 0, 0, true}, ConditionCase{4, 0, 0, false}, ConditionCase{5, 0, 0, true},
        ConditionCase{6, 0, 0, false}, ConditionCase{7, 0, 0, true}, ConditionCase{9, 0, 0, false},
        ConditionCase{8, 5, 0, true}, ConditionCase{8, 9, 0, false},   // the gem is in the bag
        ConditionCase{10, 5, 0, true}, ConditionCase{11, 4, 0, true},  // weight: lamp and gem
        ConditionCase{12, 5, 0, false},
        // Objects by number.
        ConditionCase{13, 202, 0, true}, ConditionCase{13, 205, 0, false},
        ConditionCase{14, 203, 0, true}, ConditionCase{14, 200, 0, false},
        ConditionCase{15, 200, 0, true}, ConditionCase{16, 206, 0, true},
        ConditionCase{16, 200, 0, false}, ConditionCase{17, 206, 0, false},
        ConditionCase{17, 200, 0, true}, ConditionCase{18, 202, 0, true},
        ConditionCase{19, 202, 2, false}, ConditionCase{19, 202, 201, true},
        ConditionCase{20, 202, 201, true}, ConditionCase{20, 200, 201, false},
        ConditionCase{21, 200, 0, true}, ConditionCase{22, 200, 0, false},
        ConditionCase{22, 201, 0, true}, ConditionCase{23, 300, 0, true},
        ConditionCase{23, 301, 0, false}, ConditionCase{24, 201, 0, true},
        ConditionCase{25, 204, 0, true}, ConditionCase{26, 203, 0, true},
        ConditionCase{27, 203, 0, false}, ConditionCase{28, 203, 0, true},
        ConditionCase{29, 203, 0, true}, ConditionCase{30, 203, 0, true},
        ConditionCase{30, 200, 0, false}, ConditionCase{31, 200, 0, true},
        // Numbers that name no noun or creature are never true.
        ConditionCase{21, 5, 0, false}, ConditionCase{22, 5, 0, false},
        ConditionCase{25, 300, 0, false}, ConditionCase{23, 200, 0, false},
        // The noun of the command (the box).
        ConditionCase{32, 0, 0, true}, ConditionCase{33, 0, 0, false},
        ConditionCase{34, 0, 0, false}, ConditionCase{35, 0, 0, false},
        ConditionCase{36, 0, 0, true}, ConditionCase{37, 0, 0, true}, ConditionCase{38, 2, 0, true},
        ConditionCase{38, 1, 0, false}, ConditionCase{39, 0, 0, false},
        ConditionCase{40, 0, 0, true}, ConditionCase{41, 0, 0, true},
        ConditionCase{42, 0, 0, false}, ConditionCase{43, 0, 0, false},
        ConditionCase{44, 0, 0, true}, ConditionCase{45, 0, 0, false},
        ConditionCase{46, 0, 0, false}, ConditionCase{47, 0, 0, false},
        ConditionCase{48, 0, 0, false}, ConditionCase{49, -5, 0, true},
        ConditionCase{50, -6, 0, true}, ConditionCase{51, -5, 0, false},
        ConditionCase{52, 10, 0, true}, ConditionCase{53, 10, 0, false},
        ConditionCase{54, 11, 0, true},
        // Light, flags, answers, turns, counters and variables.
        ConditionCase{55, 0, 0, true}, ConditionCase{56, 0, 0, false},
        ConditionCase{57, 0, 0, true}, ConditionCase{58, 0, 0, false},
        ConditionCase{59, 1, 0, true}, ConditionCase{59, 2, 0, false},
        ConditionCase{59, 256, 0, false}, ConditionCase{59, -1, 0, false},
        ConditionCase{60, 2, 0, true}, ConditionCase{60, 256, 0, false},
        ConditionCase{64, 3, 0, true}, ConditionCase{65, 3, 0, false},
        ConditionCase{66, 4, 0, true}, ConditionCase{67, 0, 0, true},
        ConditionCase{68, 0, 0, false}, ConditionCase{69, 10, 0, true},
        ConditionCase{70, 9, 0, true}, ConditionCase{71, 10, 0, false},
        ConditionCase{72, 2, 4, true}, ConditionCase{73, 2, 4, false},
        ConditionCase{74, 2, 5, true}, ConditionCase{72, 26, 0, false},
        ConditionCase{74, -1, 5, false}, ConditionCase{75, 3, -1, true},
        ConditionCase{76, 3, -2, true}, ConditionCase{77, 3, -1, false},
        ConditionCase{75, 26, 0, false}, ConditionCase{78, 3, 4, true},
        ConditionCase{78, 4, 3, false}, ConditionCase{78, 3, 99, false},
        ConditionCase{78, 4, 4, false},  // equal is not below
        ConditionCase{79, 3, 0, true}, ConditionCase{79, 4, 0, false},
        ConditionCase{79, 30, 0, false},
        // The parsed command and chance.
        ConditionCase{80, 0, 0, false}, ConditionCase{81, 0, 0, true},
        ConditionCase{82, 201, 0, true}, ConditionCase{82, 200, 0, false},
        ConditionCase{83, 200, 0, true}, ConditionCase{84, 201, 0, true},
        ConditionCase{84, 206, 0, false}, ConditionCase{85, 0, 0, false},
        ConditionCase{85, 100, 0, true}, ConditionCase{88, 0, 0, false},
        ConditionCase{89, 0, 0, false}, ConditionCase{91, 0, 0, true},
        // The clock.
        ConditionCase{94, 9, 0, true}, ConditionCase{95, 8, 0, true},
        ConditionCase{96, 9, 0, false}, ConditionCase{97, 30, 0, true},
        ConditionCase{98, 30, 0, false}, ConditionCase{99, 31, 0, true},
        ConditionCase{100, 0, 0, true}));

// The second expectation is stricter than the first. The text must be exactly m1 or nothing at
// all, so a condition in this table that printed something of its own would fail even with the
// right answer.
TEST_P(ConditionTableTest, TestsItsFact) {
  const ConditionCase& c = GetParam();
  EXPECT_EQ(Holds(c.code, c.p1, c.p2), c.holds)
      << "code " << c.code << " p1 " << c.p1 << " p2 " << c.p2;
  EXPECT_EQ(printed, c.holds ? "m1\n" : "");
}

// Covers the facts the table cannot vary: the pass after the verb, the dark room, the afternoon
// and the score. The checks depend on their order, since each change to the world stays for the
// next.
TEST_F(ConditionTest, PassAndDarknessAndScore) {
  // With beforeVerb false the two conditions swap their answers from the table, where 55 holds and
  // 56 does not.
  EXPECT_TRUE(Holds(56, 0, 0, false));
  EXPECT_FALSE(Holds(55, 0, 0, false));
  g.PlayerRoom = 3;  // dark, but the lamp is lit
  // Two separate facts are tested: 58 asks whether the room itself is dark, and 57 whether there
  // is light to see by. In a dark room with a lit lamp both hold, and putting out the lamp ends
  // only the second.
  EXPECT_TRUE(Holds(58));
  EXPECT_TRUE(Holds(57));
  g.EditNoun(200).On = false;
  EXPECT_FALSE(Holds(57));
  // The table has 100 true at 9:30 in the morning, so changing this one field is enough to make it
  // false.
  g.IsPM = true;
  EXPECT_FALSE(Holds(100));
  // The score is read from the game instead of being written here as a number, so the test
  // survives a change of the scoring. Code 61 tests for equal, 62 for above and 63 for below,
  // hence the neighbours one lower and one higher.
  const int score = CurrentScore(g);
  EXPECT_TRUE(Holds(61, score));
  EXPECT_TRUE(Holds(62, score - 1));
  EXPECT_TRUE(Holds(63, score + 1));
  EXPECT_FALSE(Holds(61, score + 1));
}

// The addressee is part of the context of a pass and Holds has no way to set it, so the conditions
// are called directly.
TEST_F(ConditionTest, AddresseeConditions) {
  // The commands see the addressee their pass gives them.
  auto to = [](ObjectNumber addressee) {
    TokenContext ctx;
    ctx.addressee = addressee;
    return ctx;
  };
  // Condition 80 needs an addressed creature that is present, while 81 compares the addressee with
  // the number given. In the table, where nobody is addressed, 81 with 0 therefore holds.
  EXPECT_TRUE(TestCondition(g, 80, 0, 0, to(300)));
  EXPECT_TRUE(TestCondition(g, 81, 300, 0, to(300)));
  EXPECT_FALSE(TestCondition(g, 81, 300, 0, to(0)));
  EXPECT_FALSE(TestCondition(g, 80, 0, 0, to(301)));  // in the cellar
  // Anyone and everyone are markers and not creature numbers, so neither counts as a creature that
  // is present.
  EXPECT_FALSE(TestCondition(g, 80, 0, 0, to(ADDRESSEE_ANYONE)));
  EXPECT_FALSE(TestCondition(g, 80, 0, 0, to(ADDRESSEE_EVERYONE)));
}

// These three conditions judge the words themselves, so the words are set by hand and no command
// is parsed. The same codes are tried with words that fit and then with words that do not.
TEST_F(ConditionTest, WordClasses) {
  const TokenContext none;
  g.VerbWord = "NORTH";
  g.NounWord = "BOB";
  g.ObjectWord = "ANN";
  EXPECT_TRUE(TestCondition(g, 88, 0, 0, none));
  EXPECT_TRUE(TestCondition(g, 89, 0, 0, none));
  EXPECT_TRUE(TestCondition(g, 90, 0, 0, none));
  g.VerbWord = "GET";
  g.NounWord = "LAMP";
  // An empty object word, as in a command without an object, must give false too.
  g.ObjectWord = "";
  EXPECT_FALSE(TestCondition(g, 88, 0, 0, none));
  EXPECT_FALSE(TestCondition(g, 89, 0, 0, none));
  EXPECT_FALSE(TestCondition(g, 90, 0, 0, none));
}

// Only the first letter counts, in either case, so Yeah is a yes. An empty reply is neither yes
// nor no, and both conditions fail without asking again.
TEST_F(ConditionTest, YesOrNoQuestionsTakeTheFirstLetter) {
  struct Reply {
    const char* typed;
    bool yes, no;
  };
  for (Reply r : {Reply{"yes", true, false}, Reply{"Yeah", true, false}, Reply{"no", false, true},
                  Reply{"", false, false}}) {
    screen.TypeLine(r.typed);
    EXPECT_EQ(Holds(86), r.yes) << r.typed;
    // The question stands at the start of the text and m1, if any, after it, which also shows that
    // the condition ran before the action.
    EXPECT_EQ(printed.find("Please answer Yes or No: "), 0u) << printed;
    // Each condition asks for itself and uses up one typed line, so the reply has to be supplied a
    // second time.
    screen.TypeLine(r.typed);
    EXPECT_EQ(Holds(87), r.no) << r.typed;
  }
}

// At 50 percent a thousand draws give about 500 hits with a standard deviation near 16. The limits
// lie 100 away, more than six deviations, so chance alone will practically never fail this test.
TEST_F(ConditionTest, ChanceIsAboutItsPercentage) {
  int hits = 0;
  for (int k = 0; k < 1000; ++k) hits += TestCondition(g, 85, 50, 0, TokenContext{});
  EXPECT_GT(hits, 400);
  EXPECT_LT(hits, 600);
}

// The draw is 0 .. 99, so no chance is never and a full one always.
TEST_F(ConditionTest, ChanceOfNoneNeverHoldsAndOfAHundredAlways) {
  // One wrong draw in the thousand is enough to disprove the rule, so the loop uses assertions
  // that end the test there and report which draw it was.
  for (int k = 0; k < 1000; ++k) {
    ASSERT_FALSE(TestCondition(g, 85, 0, 0, TokenContext{})) << "draw " << k;
    ASSERT_TRUE(TestCondition(g, 85, 100, 0, TokenContext{})) << "draw " << k;
  }
}

}  // namespace
}  // namespace plove::testing
