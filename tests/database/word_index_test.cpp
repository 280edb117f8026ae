#include "database/word_index.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

std::vector<int> Objects(Game& g, std::string_view word) {
  WordTable::Numbers found = ObjectsAnsweringTo(g, word);
  return {found.begin(), found.end()};
}

class WordIndexTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    NounRecord& lamp = AddNoun(200, "LAMP", 2);
    lamp.HasSynonyms = true;
    lamp.Synonyms = "LIGHT LANTERN  LAMP LAMP LIGHT";  // no blank before the first, after the last
    AddNoun(201, "LAMP", 2);
    NounRecord& rope = AddNoun(202, "ROPE", 2);
    rope.HasSynonyms = true;
    rope.Synonyms = " CORD ABCDEFGHIJKLMNOPQRSTUVWXYZ OLD ROPE ";
    AddCreature(300, "LAMP", 2);
    CreatureRecord& elf = AddCreature(301, "ELF", 2);
    elf.HasSynonyms = true;
    elf.Synonyms = " ELF CORD ";
    AddNoun(203, "OLD ROPE", 2);
    Start(2);
  }
};

// The answers of a scan of the records: only words with a blank on both
// sides count, each object once, nouns by number before the creatures.
TEST_F(WordIndexTest, AnswersAsTheScanOfTheRecords) {
  struct Case {
    std::string_view word;
    std::vector<int> objects;
  };
  const Case cases[] = {
      {"LAMP", {200, 201, 300}},
      {"LANTERN", {200}},
      {"LIGHT", {}},
      {"CORD", {202, 301}},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", {202}},  // longer than a word: scanned
      {"OLD ROPE", {202, 203}},               // across two words of a list, and a name
      {"ROPE", {202}},
      {"lamp", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Objects(g, c.word), c.objects) << c.word;
}

TEST_F(WordIndexTest, VerbWords) {
  WordTable::Numbers get = VerbPositionsOf(g, "GET");
  ASSERT_EQ(get.size(), 1u);
  EXPECT_EQ(get[0], 33);
  EXPECT_TRUE(VerbPositionsOf(g, "FROB").empty());
  g.VerbSynonyms[33] = " GRAB SNATCH ";
  g.VerbSynonyms[41] = " SNATCH ";
  ForgetWordIndex(g);
  EXPECT_EQ(
      std::vector<int>(VerbsWithSynonym(g, "SNATCH").begin(), VerbsWithSynonym(g, "SNATCH").end()),
      (std::vector<int>{33, 41}));
}

// The index is made from the records as they are at the first lookup
// after it was forgotten.
TEST_F(WordIndexTest, MadeAgainAfterTheRecordsChange) {
  EXPECT_EQ(Objects(g, "TORCH"), std::vector<int>{});
  g.EditNoun(201).Name = "TORCH";
  ForgetWordIndex(g);
  EXPECT_EQ(Objects(g, "TORCH"), std::vector<int>{201});
  EXPECT_EQ(Objects(g, "LAMP"), (std::vector<int>{200, 300}));
}

TEST(NounAnswersToTest, SynonymsReplaceTheName) {
  NounRecord n;
  n.Name = "LAMP";
  EXPECT_TRUE(NounAnswersTo(n, "LAMP"));
  n.HasSynonyms = true;
  n.Synonyms = " LANTERN LIGHT ";
  EXPECT_FALSE(NounAnswersTo(n, "LAMP"));
  EXPECT_TRUE(NounAnswersTo(n, "LIGHT"));
  EXPECT_FALSE(NounAnswersTo(n, "LANT"));
  n.Synonyms = " LAMP LANTERN ";
  EXPECT_TRUE(NounAnswersTo(n, "LAMP"));

  CreatureRecord c;
  c.Name = "GUARD";
  c.HasSynonyms = true;
  c.Synonyms = " MAN SOLDIER ";
  EXPECT_FALSE(CreatureAnswersTo(c, "GUARD"));
  EXPECT_TRUE(CreatureAnswersTo(c, "SOLDIER"));
}

}  // namespace
}  // namespace plove
