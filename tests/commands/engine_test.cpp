// The author command engine: which commands run, in what order, and how
// NOT, OR, the stopping codes and redirection shape a command.
#include "commands/engine.h"

#include <string>
#include <vector>

#include "commands/engine_fixture.h"

namespace plove::testing {
namespace {

// Token words used throughout: condition 59 tests a flag; flag 1 is set,
// flag 2 is clear.
constexpr int kFlagIsSet = 59, kFlagSet = 1, kFlagClear = 2;
// 157 takes one word, the message to print; 92 and 93 take none: 92 turns round the result of the
// token after it, and 93 stands between alternatives.
constexpr int kSay = 157, kNot = 92, kOr = 93;

class EngineTest : public EngineFixture {
 protected:
  EngineTest() {
    // Flag 2 is left alone, so the false conditions below count on it starting out clear.
    g.Flags[kFlagSet] = true;
    AddNoun(200, "LAMP", 2);
    AddNoun(201, "BOX", 2);
    AddCreature(300, "BOB", 2);
  }
};

// Code 55 holds only in the pass before the verb and 56 only in the pass after it. The third
// command has no condition, so it prints in both.
TEST_F(EngineTest, AnyCommandsRunInBothPassesAndTellThemApart) {
  AnyCmd({55, kSay, 1});
  AnyCmd({56, kSay, 2});
  AnyCmd({kSay, 3});
  EXPECT_EQ(Pass("GET", "LAMP", "", true), "m1\nm3\n");
  EXPECT_EQ(Pass("GET", "LAMP", "", false), "m2\nm3\n");
}

// ANY in a command accepts whatever was typed, even nothing. GET LAMP thus takes commands 1 and 2,
// fails on the noun of 3 and on the object of 4; adding BOX as object lets 4 in as well. Command 5
// is filed under DROP and is not scanned.
TEST_F(EngineTest, VerbCommandsMatchTheirWordsInPositionOrder) {
  Cmd("GET", "LAMP", "ANY", {kSay, 1});
  Cmd("GET", "ANY", "ANY", {kSay, 2});
  Cmd("GET", "BOX", "ANY", {kSay, 3});
  Cmd("GET", "LAMP", "BOX", {kSay, 4});
  Cmd("DROP", "LAMP", "ANY", {kSay, 5});
  EXPECT_EQ(Pass("GET", "LAMP"), "m1\nm2\n");
  EXPECT_EQ(Pass("GET", "LAMP", "BOX"), "m1\nm2\nm4\n");
}

TEST_F(EngineTest, FirstPositionIsExaminedEvenForAnEmptyRange) {
  for (int k = 1; k <= 5; ++k) Cmd("GET", "ANY", "ANY", {kSay, k});
  const int get = Verb("GET");
  // The bounds are overwritten by hand to get a start above the end: position 5 still runs once,
  // as the end is compared only after the first command.
  g.StartIndex[get] = 5;
  g.EndIndex[get] = 3;
  EXPECT_EQ(Pass("GET"), "m5\n");
  // Ranges past the table never read beyond the last command.
  g.StartIndex[get] = 300;
  g.EndIndex[get] = 399;
  EXPECT_EQ(Pass("GET"), "");
  // Positions below 1 print nothing, and the scan goes on to commands 1 and 2.
  g.StartIndex[get] = -40;
  g.EndIndex[get] = 2;
  EXPECT_EQ(Pass("GET"), "m1\nm2\n");
}

// An addressed line runs the ANY commands first, then those filed under ADDRESSEE_ANYONE, then
// those of the creature or of ADDRESSEE_EVERYONE. The command filed under the verb NORTH itself
// (m1) stays silent throughout. Condition 81 tests the addressee, and its parameter 0 accepts all
// three addressees tried here.
TEST_F(EngineTest, AddressedLinesScanTheAddresseesCommandsNotTheVerbs) {
  Cmd("NORTH", "ANY", "ANY", {kSay, 1});
  AddCommand(ADDRESSEE_ANYONE, "NORTH", "ANY", "ANY", {81, 300, kSay, 2});
  AddCommand(ADDRESSEE_ANYONE, "HELP", "ANY", "ANY", {kSay, 3});
  AddCommand(ADDRESSEE_EVERYONE, "HELP", "ANY", "ANY", {kSay, 4});
  AddCommand(300, "NORTH", "ANY", "ANY", {81, 300, kSay, 5});
  AnyCmd({81, 0, kSay, 6});

  // Pass sets only the three words, so an addressee stays in force until the test changes it.
  g.Addressee = 300;  // BOB, GO NORTH
  EXPECT_EQ(Pass("NORTH"), "m6\nm2\nm5\n");
  EXPECT_EQ(g.Addressee, 300);
  g.Addressee = ADDRESSEE_ANYONE;  // ANYONE, HELP
  EXPECT_EQ(Pass("HELP"), "m6\nm3\n");
  g.Addressee = ADDRESSEE_EVERYONE;  // EVERYONE, HELP
  EXPECT_EQ(Pass("HELP"), "m6\nm3\nm4\n");
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The tokens go in from word 1, and printed is the whole expected output, error lines
// included.
struct TokenCase {
  const char* name;
  std::vector<int> tokens;
  const char* printed;
};

class TokenLoopTest : public EngineTest, public ::testing::WithParamInterface<TokenCase> {};

// kTrue and kFalse stand for a true and a false condition, H for a false condition
// of code 94-100 (the hour is 9).
constexpr int kTrue = kFlagSet, kFalse = kFlagClear;
// Each macro gives two words, a code and its parameter, so it can stand in a token list like any
// other pair.
#define COND(x) kFlagIsSet, x
#define H_FALSE 94, 10
#define H_TRUE 94, 9

// A false condition ends the command unless OR directly follows it. The group is the condition
// just before the OR together with those after it: F, F OR T fails on the first F, which stands
// outside, while T OR F, F passes because both F belong to the second alternative. A code from 94
// to 100 closes the group and must hold by itself. An action or a reported token counts as true,
// so NOT before it ends the command. In 0x0100 + 157 = 413 only the low byte, 157, selects the
// action.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TokenLoopTest,
    ::testing::Values(
        TokenCase{"ActionsBeforeAFailingConditionHappen", {kSay, 1, COND(kFalse), kSay, 2}, "m1\n"},
        TokenCase{"AOrBWithOnlyBTrue", {COND(kFalse), kOr, COND(kTrue), kSay, 1}, "m1\n"},
        TokenCase{"AOrBWithOnlyATrue", {COND(kTrue), kOr, COND(kFalse), kSay, 1}, "m1\n"},
        TokenCase{"AOrBBothFalse", {COND(kFalse), kOr, COND(kFalse), kSay, 1, kSay, 2}, ""},
        TokenCase{"ConditionBeforeGroupStillEnds",
                  {COND(kFalse), COND(kFalse), kOr, COND(kTrue), kSay, 1},
                  ""},
        TokenCase{"AAndBOrCAndD_SecondAlternative",
                  {COND(kTrue), COND(kFalse), kOr, COND(kTrue), COND(kTrue), kSay, 1},
                  "m1\n"},
        TokenCase{"AAndBOrCAndD_NoAlternativeWhole",
                  {COND(kTrue), COND(kFalse), kOr, COND(kTrue), COND(kFalse), kSay, 1},
                  ""},
        TokenCase{"GroupMemberAfterOrJoinsItsAlternative",
                  {COND(kTrue), kOr, COND(kFalse), COND(kFalse), kSay, 1},
                  "m1\n"},
        TokenCase{
            "HourConditionClosesTheGroup", {COND(kTrue), kOr, COND(kFalse), H_FALSE, kSay, 1}, ""},
        TokenCase{"HourConditionAfterTrueGroup",
                  {COND(kFalse), kOr, COND(kTrue), H_TRUE, kSay, 1},
                  "m1\n"},
        TokenCase{"NotInvertsACondition",
                  {kNot, COND(kFalse), kSay, 1, kNot, COND(kTrue), kSay, 2},
                  "m1\n"},
        TokenCase{"NotBeforeAnActionRunsItAndEnds", {kNot, kSay, 1, kSay, 2}, "m1\n"},
        TokenCase{"OnlyTheLowByteIsTheCode", {0x0100 + kSay, 1}, "m1\n"},
        TokenCase{"CodeAbove189IsReportedAndSkipped",
                  {200, kSay, 1},
                  "ERROR: Illegal Token # 200 in CMD # 1\nm1\n"},
        TokenCase{
            "OrAtTheStartIsReported", {kOr, kSay, 1}, "ERROR: Illegal Token # 93 in CMD # 1\nm1\n"},
        TokenCase{"SecondNotIsReportedAndNegated",
                  {kNot, kNot, kSay, 1},
                  "ERROR: Illegal Token # 92 in CMD # 1\n"},
        TokenCase{"WordsRunningOutIntoZerosEnd", {kSay, 1}, "m1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(TokenLoopTest, RunsTheSequence) {
  g.Hour = 9;
  // The command is the only one filed, hence the "CMD # 1" in the expected error lines.
  SetTokens(Cmd("GET", "ANY", "ANY", {}), GetParam().tokens);
  EXPECT_EQ(Pass("GET"), GetParam().printed);
}

// Fourteen pairs fill words 1 to 28, 177 is word 29 and its variable number 4 is word 30. The
// value to store would be word 31, which reads as 0. The variable starts at 9 so that the stored 0
// can be seen, and flag 3 shows that the pairs before it ran.
TEST_F(EngineTest, CommandEndsAtItsThirtiethWordReadingMissingWordsAsZero) {
  std::vector<int> words;
  for (int k = 0; k < 14; ++k) words.insert(words.end(), {164, 3});  // 28 words
  words.push_back(177);  // variable := number, its number past the end
  words.push_back(4);
  g.Variables[4] = 9;
  SetTokens(Cmd("GET", "ANY", "ANY", {}), words);
  EXPECT_EQ(Pass("GET"), "");
  EXPECT_EQ(g.Variables[4], 0);
  EXPECT_TRUE(g.Flags[3]);
}

// pending means the built-in verb is still to run after the pass; dead is the expected PlayerDead.
struct StopCase {
  int code;
  const char* anyPass;   // printed when the stop is in the first ANY command
  const char* verbPass;  // printed when it is in the first verb command
  bool pending;
  bool dead;
};

class StopTest : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

// 187 ends just its own command. 188 ends the list being scanned, so from an ANY command the
// verb's list still runs (m1, m3, m4). 189 ends both lists and cancels the verb, and 120 does the
// same and kills the player.
INSTANTIATE_TEST_SUITE_P(Codes, StopTest,
                         ::testing::Values(StopCase{187, "m1\nm2\nm3\nm4\n", "m3\nm4\n", true,
                                                    false},
                                           StopCase{188, "m1\nm3\nm4\n", "m3\n", true, false},
                                           StopCase{189, "m1\n", "m3\n", false, false},
                                           StopCase{120, "m1\n", "m3\n", false, true}));

// Message 9 follows the stop and must not print. Message 2 shows whether the ANY list went on,
// messages 3 and 4 whether the verb's list was reached.
TEST_P(StopTest, InTheAnyPass) {
  const StopCase& c = GetParam();
  AnyCmd({kSay, 1, c.code, kSay, 9});
  AnyCmd({kSay, 2});
  Cmd("GET", "ANY", "ANY", {kSay, 3});
  Cmd("GET", "ANY", "ANY", {kSay, 4});
  EXPECT_EQ(Pass("GET"), c.anyPass);
  EXPECT_EQ(verbAfter == VerbAfterPass::Runs, c.pending);
  EXPECT_EQ(g.PlayerDead, c.dead);
}

TEST_P(StopTest, InTheVerbPass) {
  const StopCase& c = GetParam();
  Cmd("GET", "ANY", "ANY", {kSay, 3, c.code, kSay, 9});
  Cmd("GET", "ANY", "ANY", {kSay, 4});
  EXPECT_EQ(Pass("GET"), c.verbPass);
  EXPECT_EQ(verbAfter == VerbAfterPass::Runs, c.pending);
  EXPECT_EQ(g.PlayerDead, c.dead);
}

TEST_F(EngineTest, StopTurnInTheAnyPassLeavesTheAddresseePass) {
  AnyCmd({189});
  AddCommand(ADDRESSEE_ANYONE, "NORTH", "ANY", "ANY", {kSay, 1});
  AddCommand(300, "NORTH", "ANY", "ANY", {kSay, 2});
  g.Addressee = 300;
  EXPECT_EQ(Pass("NORTH"), "m1\n");
}

// A redirect: the command of position p says 136, the record at p + 1
// names the new command.
class RedirectTest : public EngineTest {
 protected:
  void Redirect(std::string_view verb, int targetVerb, std::string_view v, std::string_view n,
                std::string_view o) {
    Cmd(verb, "ANY", "ANY", {kSay, 1, 136, kSay, 9});
    // The record is filed under the old verb so that it lands right after the 136, and only then
    // gets 2000 plus the target verb as its number.
    AddCommand(Verb(verb), v, n, o, {}).VerbNumber = static_cast<std::int16_t>(2000 + targetVerb);
  }
  void Parsed(std::string_view verb, std::string_view noun, std::string_view object) {
    g.VerbWord = verb;
    g.NounWord = noun;
    g.ObjectWord = object;
    // The numbers stay 200 and 201 whatever words are given, even for an empty object.
    g.NounNum = 200;
    g.ObjectNum = 201;
  }
};

TEST_F(RedirectTest, ScansTheNewVerbWithTheUnchangedWords) {
  Redirect("GET", Verb("DROP"), "VERB", "NOUN", "OBJECT");
  Cmd("GET", "ANY", "ANY", {kSay, 8});  // after the redirect: never reached
  // Filed under DROP, for the words of GET.
  AddCommand(Verb("DROP"), "GET", "LAMP", "ANY", {kSay, 2});
  // Does not match: the placeholders kept the typed words, so the verb word is still GET although
  // DROP's commands are being scanned.
  AddCommand(Verb("DROP"), "DROP", "LAMP", "ANY", {kSay, 3});
  EXPECT_EQ(Pass("GET", "LAMP", "BOX"), "m1\nm2\n");
  EXPECT_EQ(g.VerbWord, "GET");
  EXPECT_EQ(g.NounWord, "LAMP");
}

// v, n and o are the words of the target record; the rest is what the words and numbers must be
// afterwards.
struct PlaceholderCase {
  const char* v;
  const char* n;
  const char* o;
  const char* verb;
  const char* noun;
  const char* object;
  int nounNum;
  int objectNum;
};

class PlaceholderTest : public RedirectTest,
                        public ::testing::WithParamInterface<PlaceholderCase> {};

// Each slot is filled from the words as they were before the redirect. In the second row the
// object becomes LAMP, the old noun, not BOX, which the noun slot has just received. Numbers move
// along with NOUN and OBJECT, NAME gives the addressee's 300, and VERB or a literal word leaves
// the slot's number as it was.
INSTANTIATE_TEST_SUITE_P(
    Slots, PlaceholderTest,
    ::testing::Values(PlaceholderCase{"VERB", "NOUN", "OBJECT", "GIVE", "LAMP", "BOX", 200, 201},
                      PlaceholderCase{"NOUN", "OBJECT", "NOUN", "LAMP", "BOX", "LAMP", 201, 200},
                      PlaceholderCase{"OBJECT", "VERB", "VERB", "BOX", "GIVE", "GIVE", 200, 201},
                      PlaceholderCase{"NAME", "NAME", "NAME", "BOB", "BOB", "BOB", 300, 300},
                      PlaceholderCase{"PUT", "KEY", "ANY", "PUT", "KEY", "ANY", 200, 201}));

TEST_P(PlaceholderTest, RewritesTheWordsAndNumbers) {
  const PlaceholderCase& c = GetParam();
  // Filed under the general addressee pass, so NAME stands for BOB.
  AddCommand(ADDRESSEE_ANYONE, "GIVE", "ANY", "ANY", {136});
  // No commands are filed under 60, so the call ends right after the rewriting and the results can
  // be read from g.
  AddCommand(ADDRESSEE_ANYONE, c.v, c.n, "", {}).VerbNumber = 2000 + 60;
  g.Commands[g.EndIndex[ADDRESSEE_ANYONE]].Object = c.o;
  Parsed("GIVE", "LAMP", "BOX");
  // Spaces and lower case show that the name is trimmed and put in capitals before it replaces
  // NAME.
  g.AddresseeName = " bob ";
  g.Addressee = 300;
  RunAuthorCommands(g, ADDRESSEE_ANYONE, 300, g.VerbWord, g.NounWord, g.ObjectWord);
  EXPECT_EQ(g.VerbWord, c.verb);
  EXPECT_EQ(g.NounWord, c.noun);
  EXPECT_EQ(g.ObjectWord, c.object);
  EXPECT_EQ(g.NounNum, c.nounNum);
  EXPECT_EQ(g.ObjectNum, c.objectNum);
  EXPECT_EQ(g.Addressee, 300);
}

TEST_F(RedirectTest, EmptyTargetRangesExamineNothing) {
  Redirect("GET", Verb("DROP"), "VERB", "NOUN", "OBJECT");
  Cmd("GET", "ANY", "ANY", {kSay, 8});
  EXPECT_EQ(Pass("GET"), "m1\n");  // DROP has no commands: the call ends
  Cmd("DROP", "ANY", "ANY", {kSay, 2});
  Cmd("DROP", "ANY", "ANY", {kSay, 3});
  const int drop = Verb("DROP");
  g.EndIndex[drop] = static_cast<std::int16_t>(g.StartIndex[drop] - 1);
  EXPECT_EQ(Pass("GET"), "m1\n");  // unlike a call, the first is not examined
}

// The unchanged words match the same command again on each round, so the engine has to break the
// loop itself. Only the first two rounds are compared; how many follow is left open.
TEST_F(RedirectTest, EndsEvenWhenItLeadsBackToItself) {
  Redirect("GET", Verb("GET"), "VERB", "NOUN", "OBJECT");
  const std::string printed = Pass("GET");
  EXPECT_EQ(printed.substr(0, 6), "m1\nm1\n");
}

// The 136 is in the last command of the table, so there is no record at p + 1 to read a target
// from.
TEST_F(RedirectTest, WithoutATargetRecordTheCallEnds) {
  Cmd("GET", "ANY", "ANY", {kSay, 1, 136, kSay, 9});
  EXPECT_EQ(Pass("GET"), "m1\n");
}

TEST_F(RedirectTest, DebugTraceShowsEveryStep) {
  g.Flags[0] = true;
  Redirect("GET", Verb("DROP"), "PUT", "NOUN", "OBJECT");
  // Eight words: NOT flag 2, OR, 82 200, then 413 2. The trace prints 413 in full though it runs
  // as 157, and the zero word after the list is traced as token 0 before the command ends.
  AddCommand(Verb("DROP"), "PUT", "LAMP", "ANY",
             {kNot, kFlagIsSet, 2, kOr, 82, 200, 0x0100 + kSay, 2});
  Parsed("GET", "LAMP", "");
  // Called directly, not through Pass, so that the trace holds this one scan. The target record,
  // command 2, is used for the redirect but not listed as considered.
  RunAuthorCommands(g, Verb(g.VerbWord), 0, g.VerbWord, g.NounWord, g.ObjectWord);
  const std::string get = std::to_string(Verb("GET")), drop = std::to_string(Verb("DROP"));
  EXPECT_EQ(Output(),
            "For  Verb \"GET\"  Noun \"LAMP\"  Object \"\"\n"
            "For  Verb# or Name# = " +
                get +
                " Noun# = 200 Object# = 201\n"
                "Verb# = " +
                get +
                " StartIndex = 1 EndIndex = 2\n"
                " \n"
                "Considering CMD #1 GET ANY ANY\n"
                "Token #157 1 parameter(s) 1  \n"
                "m1\n"
                "Token #136 0 parameter(s)  \n"
                "Re-Directing to PUT LAMP \n"
                "Verb# = " +
                drop +
                "  Start = 3  End = 3\n"
                " \n"
                "Considering CMD #3 PUT LAMP ANY\n"
                "NOT Token #59 1 parameter(s) 2  \n"
                "OR\n"
                "Token #82 1 parameter(s) 200  \n"
                "Token #413 1 parameter(s) 2  \n"
                "m2\n"
                "Token #0 1 parameter(s) 0  \n");
}

// A verb without commands has the range 0 to -1. The header is printed before the range is looked
// at, and no "Considering" line follows.
TEST_F(EngineTest, DebugTraceHeaderComesEvenWithoutCommands) {
  g.Flags[0] = true;
  g.NounNum = 0;
  g.ObjectNum = 0;
  const std::string v = std::to_string(Verb("DROP"));
  Word verb = "DROP", noun = "", object = "";
  RunAuthorCommands(g, Verb(verb), 0, verb, noun, object);
  EXPECT_EQ(Output(),
            "For  Verb \"DROP\"  Noun \"\"  Object \"\"\n"
            "For  Verb# or Name# = " +
                v +
                " Noun# = 0 Object# = 0\n"
                "Verb# = " +
                v + " StartIndex = 0 EndIndex = -1\n");
}

}  // namespace
}  // namespace plove::testing
