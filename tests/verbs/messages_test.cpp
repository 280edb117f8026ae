#include "verbs/messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

class MessagesTest : public GameFixture {};

TEST_F(MessagesTest, PrintsEachLineAsAParagraph) {
  WriteDescriptions({"The kitchen.", "It smells of bread."});
  AddRoom(2, "Kitchen");
  g.RoomDescr[2] = {1, 2};
  PrintMessage(g, MessageKind::RoomDescr, 2);
  EXPECT_EQ(Output(), "The kitchen.\nIt smells of bread.\n");
}

// Decoded lines are kept for the next showing: what is shown must still
// be what the file holds now, for lines that share a place among the kept
// ones and for a file written again under the same line numbers.
TEST_F(MessagesTest, EveryShowingReadsTheFileAsItIsNow) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 200; ++k) lines.push_back("Line " + std::to_string(k) + ".");
  WriteDescriptions(lines);
  std::string expected;
  for (int round = 0; round < 2; ++round) {
    for (int k = 1; k <= 200; k += 3) {
      g.MessageDescr[1] = {static_cast<std::int16_t>(k), 1};
      PrintMessage(g, MessageKind::Message, 1);
      expected += "Line " + std::to_string(k) + ".\n";
    }
  }
  EXPECT_EQ(Output(), expected);
  WriteDescriptions({"The old text.", "A new text."});
  g.MessageDescr[1] = {2, 1};
  PrintMessage(g, MessageKind::Message, 1);
  WriteDescriptions({"The old text.", "Another text, longer."});
  PrintMessage(g, MessageKind::Message, 1);
  EXPECT_EQ(Output(), "A new text.\nAnother text, longer.\n");
}

TEST_F(MessagesTest, FallbackTexts) {
  AddRoom(2, "Kitchen");
  AddNoun(200, "LAMP", 2).ShortDescr = "A brass lamp.";
  AddCreature(300, "CAT", 2).ShortDescr = "A cat.";
  g.MaxCreature = 300;
  PrintMessage(g, MessageKind::Message, 17);
  PrintMessage(g, MessageKind::Quote, 3);  // printed, not collected
  PrintMessage(g, MessageKind::PushDescr, 200);
  PrintMessage(g, MessageKind::CreatureDescr, 300);
  PrintMessage(g, MessageKind::RoomDescr, 2);
  EXPECT_EQ(Output(),
            "MESSAGE #17 is missing from .MSG file!\n"
            "MESSAGE #3 is missing from .MSG file!\n"
            "A brass lamp.\nA cat.\nSorry, I can't describe that.\n");
  EXPECT_EQ(g.QuoteLineCount, 0);
}

TEST_F(MessagesTest, VariableAndCounterSubstitutions) {
  WriteDescriptions({"You have #VAR3# coins and #VAR12# gems.", "Count #CTR7#, #VAR30#, #VAR"});
  g.MessageDescr[1] = {1, 2};
  g.Variables[3] = 12;
  g.Variables[12] = -3;
  g.Counters[7] = 5;
  PrintMessage(g, MessageKind::Message, 1);
  // A number outside the table reads as 0; a reference without digits is left.
  EXPECT_EQ(Output(), "You have 12 coins and -3 gems.\nCount 5, 0, #VAR\n");
}

TEST_F(MessagesTest, WordTokensWithTheirCase) {
  WriteDescriptions(
      {"$Noun$ $NOUN$ $noun$ $verb$ $ADJECTIVE$", "It costs $5, so take the $NOUN$."});
  g.MessageDescr[1] = {1, 2};
  AddRoom(2, "Hall");
  AddNoun(200, "LAMP", 2).Adjective = "BRASS";
  g.PlayerRoom = 2;
  g.NounWord = "LAMP";
  g.NounNum = 200;
  g.TypedVerb = "pick up";
  PrintMessage(g, MessageKind::Message, 1);
  EXPECT_EQ(Output(), "Lamp LAMP lamp pick up BRASS\nIt costs $5, so take the $NOUN$.\n");
}

TEST_F(MessagesTest, WordTokensStopAfterTenPasses) {
  // Spellings whose second letter is small replace only themselves, so each
  // takes a pass of its own; the eleventh is left as written.
  WriteDescriptions({"$noun$$Noun$$noUn$$nouN$$NoUn$$NouN$$noUN$$NoUN$$verb$$Verb$$veRb$"});
  g.MessageDescr[1] = {1, 1};
  g.NounWord = "LAMP";
  g.TypedVerb = "go";
  PrintMessage(g, MessageKind::Message, 1);
  EXPECT_EQ(Output(), "lampLamplamplampLampLamplampLampgoGo$veRb$\n");
}

TEST_F(MessagesTest, QuoteCollectsAtMostTenLines) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 11; ++i) lines.push_back("line " + std::to_string(i));
  WriteDescriptions(lines);
  g.MessageDescr[4] = {1, 11};
  PrintMessage(g, MessageKind::Quote, 4);
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(g.QuoteLineCount, 10);
  EXPECT_EQ(g.QuoteLines[9], "line 9");
  EXPECT_EQ(g.QuoteLines[10], "line 11");
}

TEST_F(MessagesTest, OpenNounListsItsContents) {
  AddRoom(2, "Hall");
  NounRecord& box = AddNoun(200, "BOX", 2);
  box.Open = true;
  box.ShortDescr = "A box.";
  AddNoun(201, "KEY", 200).ShortDescr = "A key.";
  g.PlayerRoom = 2;
  PrintMessage(g, MessageKind::NounDescr, 200);
  EXPECT_EQ(Output(), "A box.\n    A key. (in the box)\n");
}

TEST_F(MessagesTest, ADescriptionPastTheEndOfTheFileIsAnError) {
  WriteDescriptions({"only line"});
  g.MessageDescr[1] = {1, 5};
  EXPECT_ANY_THROW(PrintMessage(g, MessageKind::Message, 1));
}

}  // namespace
}  // namespace plove
