// Whole typed lines through the main loop: the parser's part in compound
// lines, pronouns across sub-commands and the addressed creature.
#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

class ParsedLineTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    AddNoun(200, "LAMP", 2).Movable = true;
    AddNoun(201, "SWORD", 2).Movable = true;
    NounRecord& box = AddNoun(202, "BOX", 2);
    box.Openable = true;
    box.Open = true;
    AddCreature(300, "BOB", 2);
    Start(2);
  }

  std::string Words() const {
    return g.VerbWord.str() + "|" + g.NounWord.str() + "|" + g.PrepWord.str() + "|" +
           g.ObjectWord.str();
  }
};

TEST_F(ParsedLineTest, LastSubCommandAsParsed) {
  struct Case {
    const char* typed;
    const char* words;  // of the last sub-command played
  };
  // The cases run in one game, so what one line does stays for the next. LOOK has no noun, so IT
  // stands for nothing in the last case.
  const Case cases[] = {
      {"PUT LAMP AND SWORD IN BOX", "PUT|SWORD|IN|BOX"},
      {"GET LAMP THEN SWORD", "GET|SWORD||"},
      {"GET LAMP, SWORD", "GET|SWORD||"},
      {"GET LAMP. DROP IT", "DROP|LAMP||"},
      {"LOOK. DROP IT", "DROP|||"},
  };
  for (const Case& c : cases) {
    std::string out = Play(c.typed);
    EXPECT_EQ(Words(), c.words) << c.typed;
    // The game's own replies are printed too, so the output is only searched for the parser's
    // complaints.
    EXPECT_EQ(out.find("understand"), std::string::npos) << c.typed << "\n" << out;
    EXPECT_EQ(out.find("You need a preposition"), std::string::npos) << c.typed << "\n" << out;
  }
}

TEST_F(ParsedLineTest, AFailedSubCommandDropsTheRestOfTheLine) {
  std::string out = Play("GET FOO AND GET LAMP");
  EXPECT_NE(out.find("I don't understand \"foo\" as a noun."), std::string::npos) << out;
  // The words are still those of the failed part, so the part after AND was not parsed.
  EXPECT_EQ(Words(), "GET|FOO||");
  EXPECT_EQ(g.Noun(200).Location, 2);  // not taken
  Play("GET LAMP");
  EXPECT_EQ(g.Noun(200).Location, LOC_CARRIED);
}

TEST_F(ParsedLineTest, AddressedCreature) {
  // The comma turns into AND, and Bob is then taken off the front before the parse, so the words
  // hold only the command.
  Play("BOB, GET LAMP");
  EXPECT_EQ(g.Addressee, 300);
  EXPECT_EQ(g.AddresseeName, "Bob");
  EXPECT_EQ(Words(), "GET|LAMP||");
}

}  // namespace
}  // namespace plove
