/*
 * Checks which class each word falls into and which number a verb has. Some classes are the same
 * for every game, while verbs, nouns and creatures are looked up in the game record, which the
 * fixture fills with a lamp, a box and Bob. The tests are tables of words with the expected answer
 * of each function, so a new word needs one row.
 */
#include "parser/vocabulary.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

class VocabularyTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    NounRecord& lamp = AddNoun(200, "LAMP", 2);
    lamp.HasSynonyms = true;
    // Once an object has synonyms, only these are matched: LANTERN and LIGHT name it, and its own
    // name LAMP no longer does.
    lamp.Synonyms = " LANTERN LIGHT ";
    AddNoun(201, "BOX", 2);
    AddCreature(300, "BOB", 2);
    Start(2);
  }
};

TEST_F(VocabularyTest, FixedWordClasses) {
  struct Case {
    const char* word;
    bool verb, movement, preposition, noise, needsPrepObject, specialNoun;
  };
  // A word can be in several classes at once: UP is a verb, a movement and a preposition, so the
  // parser cannot stop at the first that fits. The words are compared as they are, in capitals,
  // which is why "get" is in none.
  const Case cases[] = {
      {"ANY", true, false, true, false, false, true},
      {"UP", true, true, true, false, false, false},
      {"DOWN", true, true, true, false, false, false},
      {"SPECIAL", true, true, false, false, false, false},
      {"EXIT", true, true, false, false, false, false},
      {"VERB", true, false, false, false, false, true},
      {"GET", true, false, false, false, false, false},
      {"PUT", true, false, false, false, true, false},
      {"UNLOCK", true, false, false, false, true, false},
      {"FIRE", true, false, false, false, true, false},
      {"DUMMY_VERB50", true, false, false, false, false, false},
      {"THE", false, false, false, true, false, false},
      {"ITS", false, false, false, true, false, false},
      {"TO", false, false, true, false, false, false},
      {"THRU", false, false, true, false, false, false},
      {"IT", false, false, false, false, false, true},
      {"DOOR", false, false, false, false, false, true},
      {"GO", false, false, false, false, false, false},
      {"get", false, false, false, false, false, false},
      {"", false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsVerb(g, c.word), c.verb) << c.word;
    EXPECT_EQ(IsMovementVerb(g, c.word), c.movement) << c.word;
    EXPECT_EQ(IsPreposition(c.word), c.preposition) << c.word;
    EXPECT_EQ(IsNoiseWord(c.word), c.noise) << c.word;
    EXPECT_EQ(NeedsPrepObject(c.word), c.needsPrepObject) << c.word;
    EXPECT_EQ(IsSpecialNounWord(c.word), c.specialNoun) << c.word;
  }
}

TEST_F(VocabularyTest, NounAndCreatureWords) {
  struct Case {
    const char* word;
    bool noun, creature;
  };
  // A run of digits counts as a noun, but one letter in it, as in 12A, is enough to refuse it.
  // THEM is a noun word without any object of that name.
  const Case cases[] = {
      {"LAMP", false, false},  // has synonyms, and its name is not among them
      {"LANTERN", true, false}, {" lantern ", true, false},  // trimmed and upper-cased for nouns
      {"BOX", true, false},     {"123", true, false},
      {"12A", false, false},    {"THEM", true, false},
      {"BOB", false, true},     {" BOB", false, false},  // not trimmed for creatures
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNounWord(g, c.word), c.noun) << c.word;
    EXPECT_EQ(IsCreatureWord(g, c.word), c.creature) << c.word;
    EXPECT_EQ(IsNounOrCreature(g, c.word), c.noun || c.creature) << c.word;
  }
}

TEST_F(VocabularyTest, VerbIndex) {
  // Gives one verb a name of exactly 22 characters, the most that is compared. The typed word of
  // 25 then finds it only after being cut to that length.
  g.VerbNames[60] = std::string(22, 'V');
  struct Case {
    std::string word;
    Verb verb;
  };
  const Case cases[] = {
      {"ANY", Verb::Any},
      {"NORTH", Verb::North},
      {"GET", Verb::Get},
      {"MAGIC_WORD", Verb::MagicWord},
      {"DUMMY_VERB1", Verb::FirstAuthorVerb},
      {"DUMMY_VERB26", Verb{57}},
      {"DUMMY_VERB50", Verb::LastAuthorVerb},
      {"XYZZY", Verb::None},  // no verb, not ANY
      {"VERB", Verb::None},
      {std::string(25, 'V'), Verb{60}},  // cut to 22 characters first
  };
  // Compared as numbers, so that a verb without a named constant, such as 57, can be checked like
  // the rest.
  for (const Case& c : cases)
    EXPECT_EQ(VerbNumber(VerbIndex(g, c.word)), VerbNumber(c.verb)) << c.word;
}

}  // namespace
}  // namespace plove
