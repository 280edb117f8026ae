#include "parser/normalise.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

class NormaliseTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    AddRoom(3, "Yard");
    AddNoun(200, "LAMP", 2);
    AddCreature(300, "BOB", 2);
    AddCreature(301, "GUARD", 3);
    AddCreature(302, "GUARD", 2);
    AddCreature(303, "EVERYONE", 2);
    Start(2);
  }
};

TEST_F(NormaliseTest, Replacements) {
  struct Case {
    std::string typed, expected;
  };
  const Case cases[] = {
      {"GET LAMP, SWORD", "GET LAMP AND SWORD"},
      {"N. E", "N AND E"},
      {"GO; N", "GO AND N"},
      {"PUT COIN IN TO SLOT", "PUT COIN INTO SLOT"},
      {"DROP ROCK NEXT TO TREE", "DROP ROCK NEAR TREE"},
      {"SIT NEAR BY FIRE", "SIT BY FIRE"},
      {"GO NORTH, THEN EAST", "GO NORTH AND EAST"},
      {"WHERE IS IT?", "WHERE IS IT "},
      {"GET    LAMP  NOW", "GET LAMP NOW"},
      {"GET LAMP", "GET LAMP"},
      // Each replacement starts again at the front, so runs collapse fully.
      {"A,,,B", "A AND B"},
      // Patterns with a blank on both sides do not match at the ends.
      {"IN TO BOX", "IN TO BOX"},
      {"GO IN TO", "GO IN TO"},
      {"AND THEN GO", "AND THEN GO"},
      // The line never grows past 80 characters.
      {std::string(76, 'X') + ",YZ", std::string(76, 'X') + " AND"},
  };
  for (const Case& c : cases) {
    Line line(c.typed);
    NormaliseLine(g, line);
    EXPECT_EQ(line.str(), c.expected) << c.typed;
  }
}

TEST_F(NormaliseTest, Addressee) {
  struct Case {
    std::string line;
    ObjectNumber addressee;
    std::string name, rest;
  };
  const Case cases[] = {
      {"BOB AND GO NORTH", 300, "Bob", " GO NORTH  "},
      {"BOB GO NORTH", 300, "Bob", " GO NORTH "},
      {"BOB", 300, "Bob", " "},
      {"ANYONE AND HELP", ADDRESSEE_ANYONE, "Anyone", " HELP  "},
      {"ANYBODY AND HELP", ADDRESSEE_ANYONE, "Anybody", " HELP  "},
      {"EVERYBODY AND SIT", ADDRESSEE_EVERYONE, "Everybody", " SIT  "},
      // The four group words win over a creature of that name.
      {"EVERYONE AND SIT", ADDRESSEE_EVERYONE, "Everyone", " SIT  "},
      // Of two guards, the present one; no question is asked.
      {"GUARD AND WAIT", 302, "Guard", " WAIT  "},
      {"GO NORTH", 0, "", "GO NORTH"},
      {"LAMP AND GO", 0, "", "LAMP AND GO"},
      {"", 0, "", ""},
  };
  for (const Case& c : cases) {
    g.Addressee = 999;
    g.AddresseeName = "Old";
    Line line(c.line);
    DetectAddressee(g, line);
    EXPECT_EQ(g.Addressee, c.addressee) << c.line;
    EXPECT_EQ(g.AddresseeName.str(), c.name) << c.line;
    EXPECT_EQ(line.str(), c.rest) << c.line;
  }
  EXPECT_EQ(Output(), "");
}

TEST_F(NormaliseTest, CommaAfterANameBecomesTheAddressee) {
  Line line("BOB, GO NORTH");
  NormaliseLine(g, line);
  DetectAddressee(g, line);
  EXPECT_EQ(g.Addressee, 300);
  EXPECT_EQ(line.str(), " GO NORTH  ");
}

}  // namespace
}  // namespace plove
