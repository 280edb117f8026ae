/*
 * Runs talking, help, waiting and yelling commands through the fixture's Run and compares the
 * printed replies. SetUp builds one room with two nouns and two creatures, and the tests then
 * change the shared game state g between commands, so the order within a test matters.
 */
#include "verbs/conversation.h"

#include <gtest/gtest.h>

#include "verbs/command_fixture.h"

namespace plove {
namespace {

using testing::CommandFixture;

class ConversationTest : public CommandFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Glade");
    AddNoun(200, "LAMP", 2);
    AddNoun(201, "RING", 2);
    // ELF and DRAGON are set up alike apart from Gender: with 2 the creature chats, with 0 it
    // stays silent whatever the topic.
    AddCreature(300, "ELF", 2).Gender = 2;
    AddCreature(301, "DRAGON", 2).Gender = 0;
    Start(2);
  }
};

TEST_F(ConversationTest, TellAndAsk) {
  const std::string nothingNew = " However, you don't learn anything that you didn't already know.";
  struct Case {
    std::string_view verb, noun, object;
    std::string printed;
  };
  // TELL works without a topic but ASK demands one. A topic need not exist in the game: WEATHER is
  // no noun here and is simply echoed. ALL is refused in either position.
  const Case cases[] = {
      {"TELL", "LAMP", "",
       "Talking with the lamp is kind of silly, since the lamp can't talk back."},
      {"ASK", "LAMP", "RING",
       "Asking the lamp questions is kind of silly, since the lamp can't answer back."},
      {"TELL", "DRAGON", "RING", "The dragon just listens to you, but remains strangely silent."},
      {"ASK", "DRAGON", "", "The dragon just listens to you, but remains strangely silent."},
      {"TELL", "ELF", "",
       "You spend a few minutes in pleasant conversation with the elf." + nothingNew},
      {"TELL", "ELF", "RING",
       "You spend a few minutes in pleasant conversation with the elf chatting about the ring." +
           nothingNew},
      {"ASK", "ELF", "", "You must ask the elf ABOUT something."},
      {"ASK", "ELF", "RING",
       "The elf tells you all about the ring, but you don't learn anything that you didn't "
       "already know."},
      {"ASK", "ELF", "WEATHER",
       "The elf tells you all about the weather, but you don't learn anything that you didn't "
       "already know."},
      {"TELL", "ALL", "", "You can't use \"all\" in that manner."},
      {"ASK", "ELF", "ALL", "You can't use \"all\" in that manner."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + std::string(c.noun) + " " + std::string(c.object));
    const std::string out = Run(c.verb, c.noun, "ABOUT", c.object);
    // These sentences can be longer than an output line, so the unbroken text in OutLine is
    // compared and the returned output is checked just for its final newline.
    EXPECT_EQ(g.OutLine, c.printed);
    EXPECT_EQ(out.back(), '\n');
  }
}

TEST_F(ConversationTest, HelpWaitAndYell) {
  EXPECT_EQ(Run("HELP"), "Sorry, you're on your own.\n");
  WriteTexts({"Try the well."});
  // Entry 2 belongs to the room the player is in; once it is set, HELP prints the written text
  // instead of the stock reply.
  g.HelpDescr[2] = {1, 1};
  EXPECT_EQ(Run("HELP"), "Try the well.\n");
  EXPECT_EQ(Run("YELL"), "You scream until your throat is sore. Feel better?\n");
  // Set after the earlier commands, so the counts below show what WAIT alone costs: one turn and
  // one minute.
  g.TurnCount = 4;
  g.Minute = 10;
  EXPECT_EQ(Run("WAIT"), "Time passes...\n");
  EXPECT_EQ(g.TurnCount, 5);
  EXPECT_EQ(g.Minute, 11);
}

}  // namespace
}  // namespace plove
