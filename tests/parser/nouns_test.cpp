/*
 * Checks how a typed word is matched to one object when several share a name, and what happens
 * when the player must be asked. Each test builds a small world of nouns and creatures, then
 * either calls FindObject directly or parses a whole command with the answer already typed.
 * FindObject leaves its doubts in the game record: a pending flag, a count and a list of
 * candidates, which AskWhich turns into a question. The record outlives each call, so tests with
 * several cases have to reset whatever would influence the next one.
 */
#include "parser/nouns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/sentence.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

constexpr int kHere = 2, kElsewhere = 3;

// An object of a small world: nouns 200.., creatures 300...
struct Thing {
  int number;
  const char* name;
  const char* adjective;
  int location;
};

class NounsTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(kHere, "Hall");
    AddRoom(kElsewhere, "Yard");
    Start(kHere);
  }

  // The number alone decides the kind: below kFirstCreature it becomes a noun, otherwise a
  // creature. Calls add to the world already there, so one test can build it in several goes.
  void Build(const std::vector<Thing>& things) {
    for (const Thing& t : things) {
      if (t.number < kFirstCreature) {
        g.Texts.Set(AddNoun(t.number, t.name, t.location).Adjective, t.adjective);
      } else {
        g.Texts.Set(AddCreature(t.number, t.name, t.location).Adjective, t.adjective);
      }
    }
  }

  // Empties the tables and sets the limits back, the noun limit to 199, just below the first
  // number used here. Otherwise objects of one case would turn up as matches in the next.
  void ClearWorld() {
    for (auto& n : g.Nouns.Unjournaled()) n = NounRecord{};
    for (auto& c : g.Creatures.Unjournaled()) c = CreatureRecord{};
    g.MaxNoun = 199;
    g.MaxCreature = 0;
  }

  // Parses a command whose question is answered with answer.
  std::string ParseAnswering(std::string_view command, std::string_view answer) {
    // The answer must be waiting before the parse starts, as the question is asked and read inside
    // ParseSentence.
    screen.TypeLine(answer);
    understood = ParseSentence(g, command, Ask::WhichOne);
    return Output();
  }

  bool understood = false;  // what the last parse gave
};

TEST_F(NounsTest, FindObjectChoosesAmongMatches) {
  struct Case {
    const char* title;
    std::vector<Thing> world;
    const char* word;
    const char* matchAdjective;
    ObjectNumber result;
    bool pending;
    int candidates;  // -1: no candidates were gathered
  };
  // An object counts as present when it is in the room, carried or worn. In the second case 200 is
  // here, 201 is worn and 202 is in room 3: two candidates, so the choice is pending and 201, the
  // later one, stands in. A match on the adjective, or a single match, settles it before
  // candidates are gathered.
  const Case cases[] = {
      {"carried one wins over one elsewhere",
       {{200, "LAMP", "BRASS", kElsewhere}, {201, "LAMP", "RUSTY", LOC_CARRIED}},
       "LAMP",
       "",
       201,
       false,
       1},
      {"two here: ask, the last present one meanwhile",
       {{200, "LAMP", "BRASS", kHere}, {201, "LAMP", "RUSTY", LOC_WORN}, {202, "LAMP", "OIL", 3}},
       "LAMP",
       "",
       201,
       true,
       2},
      {"none here: the lowest number",
       {{200, "LAMP", "BRASS", kElsewhere}, {201, "LAMP", "RUSTY", 0}, {202, "LAMP", "OIL", 3}},
       "LAMP",
       "",
       200,
       false,
       0},
      {"the typed adjective wins even elsewhere",
       {{200, "LAMP", "BRASS", kElsewhere}, {201, "LAMP", "RUSTY", kHere}},
       "LAMP",
       "BRASS",
       200,
       false,
       -1},
      {"an empty adjective equals an empty preference",
       {{200, "LAMP", "RED", kHere}, {201, "LAMP", "", kElsewhere}, {202, "LAMP", "OLD", kHere}},
       "LAMP",
       "",
       201,
       false,
       -1},
      {"creatures come after the nouns",
       {{200, "GUARD", "STONE", kElsewhere}, {300, "GUARD", "BIG", kHere}},
       "GUARD",
       "",
       300,
       false,
       1},
      {"a single match, wherever it is",
       {{200, "LAMP", "BRASS", kElsewhere}},
       " lamp ",
       "",
       200,
       false,
       -1},
      {"no match", {{200, "LAMP", "BRASS", kHere}}, "BOX", "", 0, false, -1},
      {"empty word", {{200, "LAMP", "BRASS", kHere}}, "  ", "", 0, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ClearWorld();
    Build(c.world);
    g.MatchAdjective = c.matchAdjective;
    // Both are set to values the search has to replace, so a false flag shows that FindObject
    // cleared it, and a count still at -1 shows that it never gathered candidates.
    g.DisambiguationPending = true;
    g.CandidateCount = -1;
    EXPECT_EQ(FindObject(g, c.word), c.result);
    EXPECT_EQ(g.DisambiguationPending, c.pending);
    EXPECT_EQ(g.CandidateCount, c.candidates);
  }
}

TEST_F(NounsTest, CandidatesBeyondFiveAreCountedNotStored) {
  for (int n = 200; n <= 206; ++n) Build({{n, "COIN", "", kHere}});
  // The coins have empty adjectives, which an empty preference would match at once. A word that
  // fits none of them forces the search on to the candidates.
  g.MatchAdjective = "GOLD";
  EXPECT_EQ(FindObject(g, "COIN"), 206);
  EXPECT_TRUE(g.DisambiguationPending);
  // All seven are counted, but only the first five, 200 to 204, are stored. The list is filled
  // from index 1, so index 5 holds 204.
  EXPECT_EQ(g.CandidateCount, 7);
  EXPECT_EQ(g.CandidateList[5].Number, 204);
}

TEST_F(NounsTest, TheParsedChoiceIsReturnedWithoutSearching) {
  Build({{200, "LAMP", "BRASS", kHere},
         {201, "LAMP", "RUSTY", kHere},
         {300, "GUARD", "BIG", kHere},
         {301, "GUARD", "SMALL", kHere}});
  // Searching would give the last present one of each.
  g.NounWord = "LAMP";
  // The numbers chosen by the parse go with the words beside them. While a word matches, its
  // number is returned as it is, although the search would give 201 and 301.
  g.NounNum = 200;
  g.ObjectWord = "GUARD";
  g.ObjectNum = 300;
  EXPECT_EQ(FindObject(g, "LAMP"), 200);
  EXPECT_FALSE(g.DisambiguationPending);
  EXPECT_EQ(FindObject(g, "guard "), 300);
  EXPECT_EQ(FindCreature(g, "GUARD"), 300);
  EXPECT_EQ(FindCreature(g, "LAMP"), 0);  // names a noun only
  // Zero means that nothing was chosen for the word, so the search runs after all: it takes 301,
  // the last guard present, and marks the choice as pending.
  g.ObjectNum = 0;
  EXPECT_EQ(FindObject(g, "GUARD"), 301);
  EXPECT_TRUE(g.DisambiguationPending);
}

TEST_F(NounsTest, AskWhichQuestionAndAnswers) {
  Build({{200, "LAMP", "BRASS", kHere},
         {201, "LAMP", "RUSTY", LOC_CARRIED},
         {202, "BOX", " ", kHere}});
  struct Case {
    const char* command;
    const char* answer;
    ObjectNumber noun, object;
  };
  const Case cases[] = {
      {"GET LAMP", "the rusty one", 201, 0},
      {"GET LAMP", "BRASS", 200, 0},
      // Candidates are tried in order and a later one wins.
      {"GET LAMP", "the rusty, no, the brass", 201, 0},
      {"PUT BOX IN LAMP", "brass", 202, 200},
  };
  for (const Case& c : cases) {
    std::string printed = ParseAnswering(c.command, c.answer);
    // The expected text includes the echo of the answer and the blank line after it. The carried
    // lamp is offered beside the one in the room, in order of number.
    EXPECT_EQ(printed, "Which \"lamp\": the brass lamp or the rusty lamp?\n>>" +
                           std::string(c.answer) + "\n \n")
        << c.command << " / " << c.answer;
    EXPECT_TRUE(understood);
    EXPECT_EQ(g.NounNum, c.noun);
    EXPECT_EQ(g.ObjectNum, c.object);
    // In the last command the box is the noun and the question concerns the object, so the answer
    // must go to ObjectNum and leave 202 as the noun.
    EXPECT_EQ(g.NounWord, c.object ? "BOX" : "LAMP");
  }
}

TEST_F(NounsTest, OneQuestionWhenNounAndObjectAreTheSameWord) {
  Build(
      {{200, "LAMP", "BRASS", kHere}, {201, "LAMP", "RUSTY", kHere}, {202, "LAMP", "OIL", kHere}});
  // The one word serves as both noun and object here. Only one answer is typed, and it has to
  // settle both numbers.
  std::string printed = ParseAnswering("LOOK UNDER LAMP", "oil");
  EXPECT_EQ(printed, "Which \"lamp\": the brass lamp, the rusty lamp or the oil lamp?\n>>oil\n \n");
  EXPECT_EQ(g.NounNum, 202);
  EXPECT_EQ(g.ObjectNum, 202);
}

TEST_F(NounsTest, AnUnhelpfulAnswerFailsTheCommand) {
  Build({{200, "LAMP", "BRASS", kHere}, {201, "LAMP", "RUSTY", kHere}});
  std::string printed = ParseAnswering("GET LAMP", "the other one");
  // Only the question, the echo and the blank line are compared, by cutting after the first blank
  // line. The complaint is checked in OutLine instead.
  EXPECT_EQ(printed.substr(0, printed.find(" \n") + 2),
            "Which \"lamp\": the brass lamp or the rusty lamp?\n>>the other one\n \n");
  EXPECT_EQ(g.OutLine,
            "Please repeat your command again and this time try to be more specific about which "
            "\"lamp\" you mean.");
  EXPECT_FALSE(understood);
  EXPECT_EQ(g.NounWord, "LAMP");
}

TEST_F(NounsTest, SixCandidatesAreNotOffered) {
  // Six is one more than the candidate list can store, so a question could not name them all. The
  // command fails with the request to be more specific.
  for (int n = 200; n <= 205; ++n) Build({{n, "COIN", "GOLD", kHere}});
  screen.TypeLine("gold");
  // Counted after the answer is typed, so an equal count at the end proves that no key was taken.
  std::size_t keys = screen.KeysLeft();
  EXPECT_FALSE(ParseSentence(g, "GET COIN", Ask::WhichOne));
  EXPECT_EQ(g.OutLine,
            "Please repeat your command again and this time try to be more specific about "
            "which \"COIN\" you mean.");
  EXPECT_EQ(Output().find("Which"), std::string::npos);
  EXPECT_EQ(screen.KeysLeft(), keys);  // no answer was read
}

TEST_F(NounsTest, BlankAndEmptyAdjectivesInTheAnswer) {
  struct Case {
    const char* adjective;
    const char* answer;
    ObjectNumber chosen;  // 0: the command fails
  };
  const Case cases[] = {
      {" ", "the one", 200},                               // a blank adjective matches any blank
      {" ", "brass", 201},   {" ", "the brass one", 201},  // both match; the later candidate wins
      {"", "the lamp", 0},                                 // an empty adjective is never chosen
      {"", "brass", 201},
  };
  for (const Case& c : cases) {
    Build({{200, "LAMP", c.adjective, kHere}, {201, "LAMP", "BRASS", kHere}});
    // The last case left LAMP with a chosen number. Without the zero, FindObject would return that
    // number without searching, and no question would be pending.
    g.NounNum = 0;
    // Matches neither adjective, so both lamps stay candidates; an empty preference would pick the
    // lamp with the empty adjective straight away.
    g.MatchAdjective = "OLD";
    ASSERT_EQ(FindObject(g, "LAMP"), 201);
    ASSERT_TRUE(g.DisambiguationPending);
    g.NounWord = "LAMP";
    screen.TypeLine(c.answer);
    // With false the answer is stored in NounNum. It stays 0 when no adjective fits, and the
    // result tells the two outcomes apart.
    const bool chose = AskWhich(g, false);
    std::string printed = Output();
    std::string question =
        std::string("Which \"lamp\": the ") + c.adjective + " lamp or the brass lamp?\n";
    EXPECT_EQ(printed.substr(0, question.size()), question) << c.answer;
    EXPECT_FALSE(g.DisambiguationPending);
    EXPECT_EQ(g.NounNum, c.chosen) << c.answer;
    EXPECT_EQ(chose, c.chosen != 0) << c.answer;
  }
}

TEST_F(NounsTest, NoQuestionWhenAskingIsNotAllowed) {
  Build({{200, "LAMP", "BRASS", kHere}, {201, "LAMP", "RUSTY", kHere}});
  // The command still succeeds: with asking ruled out, the last lamp present, 201, is taken
  // without a word.
  EXPECT_TRUE(ParseSentence(g, "GET LAMP", Ask::Never));
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(g.NounNum, 201);
}

}  // namespace
}  // namespace plove
