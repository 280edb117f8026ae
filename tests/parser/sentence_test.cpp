/*
 * Checks what ParseSentence makes of one sub-command: its verb, noun, preposition and object, the
 * adjectives and numbers that go with them, and the message printed when it fails. Most tests are
 * tables that RunCases works through, setting the line's state in g before each parse and
 * comparing g and the output after it. The parser depends on more than its argument: CompoundSeen,
 * PreviousVerb and InputLine tell it about the line around the sub-command. The pronoun test
 * parses directly, because its steps build on what earlier ones left behind.
 */
#include "parser/sentence.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

// A sub-command, the line state around it, and what the parse gives.
struct ParseCase {
  std::string typed;
  std::string words;  // VERB|NOUN|PREP|OBJECT
  // Empty means that the command must be understood; any text means that it must fail with exactly
  // this output.
  std::string printed = "";
  std::string typedVerb = "";  // not checked when empty
  std::string nounAdjective = "";
  std::string objectAdjective = "";
  // Compared, like the two adjectives, only when the command is understood; 0 stands for no
  // object.
  ObjectNumber nounNum = 0, objectNum = 0;
  bool compound = false;  // CompoundSeen
  std::string previousVerb = " ";
  std::string rest = "";  // InputLine, the rest of the line; typed when empty
};

class SentenceTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    AddRoom(3, "Yard");
    // Of the two lamps just the brass one is in the starting room, so plain LAMP gives 200 with no
    // question, while RUSTY reaches 201 in the yard.
    AddNoun(200, "LAMP", 2).Adjective = "BRASS";
    AddNoun(201, "LAMP", 3).Adjective = "RUSTY";
    AddNoun(202, "BOX", 2);
    NounRecord& torch = AddNoun(203, "TORCH", 2);
    torch.HasSynonyms = true;
    // The list repeats TORCH because an object with synonyms is matched by them alone; its own
    // name would not be a noun word otherwise.
    torch.Synonyms = " TORCH FLASHLIGHT ";
    AddNoun(204, "BED", 2);
    AddNoun(205, "SWORD", 2);
    AddCreature(300, "BOB", 2).Adjective = "OLD";
    Start(2);
    g.PreviousVerb = " ";
  }

  // The parsed command as one text: "VERB|NOUN|PREP|OBJECT".
  std::string Words() const {
    return g.VerbWord.str() + "|" + g.NounWord.str() + "|" + g.PrepWord.str() + "|" +
           g.ObjectWord.str();
  }

  void RunCases(std::initializer_list<ParseCase> cases) {
    for (const ParseCase& c : cases) {
      // A table runs in one game, so the line state that the case before left in g is set anew for
      // each parse.
      g.CompoundSeen = c.compound;
      g.CompoundLine = false;
      g.PreviousVerb = c.previousVerb;
      // A sub-command standing alone is its own line; a compound case gives the rest of the line,
      // where the parser looks for a missing preposition and object.
      g.InputLine = c.rest.empty() ? c.typed : c.rest;
      g.LastNounWord.clear();
      const bool understood = ParseSentence(g, c.typed);
      EXPECT_EQ(Words(), c.words) << c.typed;
      EXPECT_EQ(Output(), c.printed) << c.typed;
      EXPECT_EQ(understood, c.printed.empty()) << c.typed;
      // Checked before the failed cases are skipped, so that they can name a typed verb too: FOO
      // LAMP after GET expects get.
      if (!c.typedVerb.empty()) {
        EXPECT_EQ(g.TypedVerb.str(), c.typedVerb) << c.typed;
      }
      if (!c.printed.empty()) continue;
      EXPECT_EQ(g.NounAdjective.str(), c.nounAdjective) << c.typed;
      EXPECT_EQ(g.ObjectAdjective.str(), c.objectAdjective) << c.typed;
      EXPECT_EQ(g.NounNum, c.nounNum) << c.typed;
      EXPECT_EQ(g.ObjectNum, c.objectNum) << c.typed;
    }
  }
};

// The verb and the word after it may together name another verb: PUT DOWN gives DROP and PUT ON
// gives WEAR. TypedVerb is not always what was typed: LOOK IN BOX and L AT BOX both give "look
// at". LOOK UNDER BED has no noun of its own, so the bed becomes both noun and object.
TEST_F(SentenceTest, VerbsAndSentenceShapes) {
  // Fields left out keep their defaults and are still compared, apart from an empty typedVerb. So
  // GET 555 expects number 0: digits are accepted as a noun word without naming an object.
  RunCases({
      {.typed = "TAKE THE BRASS LAMP",
       .words = "GET|LAMP||",
       .typedVerb = "take",
       .nounAdjective = "BRASS",
       .nounNum = 200},
      {.typed = "PICK UP LAMP", .words = "GET|LAMP||", .typedVerb = "pick up", .nounNum = 200},
      {.typed = "TAKE OFF BOX", .words = "REMOVE|BOX||", .typedVerb = "take off", .nounNum = 202},
      {.typed = "LOOK IN BOX", .words = "EXAMINE|BOX||", .typedVerb = "look at", .nounNum = 202},
      {.typed = "L AT BOX", .words = "EXAMINE|BOX||", .typedVerb = "look at", .nounNum = 202},
      {.typed = "X BOX", .words = "EXAMINE|BOX||", .typedVerb = "examine", .nounNum = 202},
      {.typed = "SHUT BOX", .words = "CLOSE|BOX||", .typedVerb = "shut", .nounNum = 202},
      {.typed = "GO IN BOX", .words = "ENTER|BOX||", .typedVerb = "go into", .nounNum = 202},
      {.typed = "PUT DOWN SWORD", .words = "DROP|SWORD||", .typedVerb = "put down", .nounNum = 205},
      {.typed = "PUT ON SWORD", .words = "WEAR|SWORD||", .typedVerb = "put on", .nounNum = 205},
      {.typed = "TALK WITH BOB", .words = "TELL|BOB||", .typedVerb = "talk with", .nounNum = 300},
      {.typed = "TALK TO OLD BOB",
       .words = "TELL|BOB||",
       .typedVerb = "talk to",
       .nounAdjective = "OLD",
       .nounNum = 300},
      {.typed = "LOOK UNDER BED",
       .words = "LOOK|BED|UNDER|BED",
       .typedVerb = "look",
       .nounNum = 204,
       .objectNum = 204},
      {.typed = "LOOK UNDER RUSTY LAMP",
       .words = "LOOK|LAMP|UNDER|LAMP",
       .nounAdjective = "RUSTY",
       .objectAdjective = "RUSTY",
       .nounNum = 201,
       .objectNum = 201},
      {.typed = "PLACE THE BRASS LAMP IN THE BOX",
       .words = "PUT|LAMP|IN|BOX",
       .typedVerb = "place",
       .nounAdjective = "BRASS",
       .nounNum = 200,
       .objectNum = 202},
      {.typed = "ATTACK BOB WITH SWORD",
       .words = "ATTACK|BOB|WITH|SWORD",
       .typedVerb = "attack",
       .nounNum = 300,
       .objectNum = 205},
      {.typed = "GET LAMP IN", .words = "GET|LAMP|IN|", .nounNum = 200},
      {.typed = "N", .words = "NORTH|||", .typedVerb = "north"},
      {.typed = "LEAVE", .words = "EXIT|||", .typedVerb = "exit"},
      {.typed = "NORTH QUICKLY", .words = "NORTH|QUICKLY||"},
      {.typed = "CHANGE_LOCATION", .words = "CHANGE_LOCATIONS|||", .typedVerb = "change_locations"},
      {.typed = "EXT LAMP", .words = "EXTINGUISH|LAMP||", .nounNum = 200},
      // A synonym gives way to the object's own name.
      {.typed = "GET FLASHLIGHT", .words = "GET|TORCH||", .nounNum = 203},
      {.typed = "GET 555", .words = "GET|555||"},
      // Separators split words; "-" and "'" only continue one.
      {.typed = "GET   -(BOX)", .words = "GET|BOX||", .nounNum = 202},
      {.typed = "GET  A  BOX  NOW", .words = "GET|BOX||", .nounNum = 202},
      // Not compound: the missing preposition is not looked for.
      {.typed = "PUT LAMP", .words = "PUT|LAMP||", .nounNum = 200},
  });
}

// A message does not always end the parse: with too many words the four parts are still filled in,
// and a bad preposition adds its own message after the first. Words are cut to 22 characters, so
// LAMPS and 25 X come out as LAMPS and 17 X. EXAMINE answers an unknown noun with what looks like
// an ordinary reply, yet the command counts as failed. Outside a compound line the previous verb
// does not stand in, so FOO LAMP fails after GET.
TEST_F(SentenceTest, FailureMessages) {
  const std::string thirteen = "GET LAMP IN BOX X X X X X X X X X";
  RunCases({
      {.typed = "", .words = "|||", .printed = "Eh?\n"},
      {.typed = " ", .words = "|||", .printed = "I don't understand \"\" as a verb.\n"},
      {.typed = "FOO LAMP",
       .words = "FOO|LAMP||",
       .printed = "I don't understand \"foo\" as a verb.\n",
       .typedVerb = "get",
       .previousVerb = "GET"},
      {.typed = "GET LAMP BOX",
       .words = "GET|LAMP|BOX|",
       .printed = "I don't understand \"box\" as a preposition.\n"},
      {.typed = "PUT LAMP IN FOO",
       .words = "PUT|LAMP|IN|FOO",
       .printed = "I don't understand \"foo\" as the object of a preposition.\n"},
      {.typed = "GET UP",
       .words = "GET|UP||",
       .printed = "I don't understand \"\" as the object of a preposition.\n"},
      {.typed = "EXAMINE FOO", .words = "EXAMINE|FOO||", .printed = "You see nothing unusual.\n"},
      {.typed = "INSPECT BRASS",
       .words = "EXAMINE|BRASS||",
       .printed = "You see nothing unusual.\n"},
      {.typed = "GET BRASS",
       .words = "GET|BRASS||",
       .printed = "I don't understand \"brass\" as a noun.\n"},
      {.typed = "GET LAMP-POST",
       .words = "GET|LAMP-POST||",
       .printed = "I don't understand \"lamp-post\" as a noun.\n"},
      {.typed = "GET LAMPS" + std::string(25, 'X'),
       .words = "GET|LAMPS" + std::string(17, 'X') + "||",
       .printed = "I don't understand \"lamps" + std::string(17, 'x') + "\" as a noun.\n"},
      {.typed = thirteen, .words = "GET|LAMP|IN|BOX", .printed = "Too many words in sentence.\n"},
      {.typed = "GET LAMP FOO X X X X X X X X X X",
       .words = "GET|LAMP|FOO|X",
       .printed = "Too many words in sentence.\n"
                  "I don't understand \"foo\" as a preposition.\n"},
      // Twelve words and trailing separators are not too many.
      {.typed = "GET LAMP IN BOX X X X X X X X X ...",
       .words = "GET|LAMP|IN|BOX",
       .nounNum = 200,
       .objectNum = 202},
  });
}

// In a compound line a part without a verb takes over PreviousVerb, so BRASS LAMP after GET
// becomes GET LAMP. PUT needs a preposition and an object; when its part has none, they are looked
// for in the rest of the line, so PUT LAMP finds IN BOX in SWORD IN THE BOX. SWORD IN FOO offers
// none, since FOO names nothing, and the command fails.
TEST_F(SentenceTest, CompoundLines) {
  RunCases({
      // "PUT LAMP AND SWORD IN BOX": both go into the box.
      {.typed = "PUT LAMP",
       .words = "PUT|LAMP|IN|BOX",
       .nounNum = 200,
       .objectNum = 202,
       .compound = true,
       .rest = "SWORD IN THE BOX"},
      {.typed = "SWORD IN BOX",
       .words = "PUT|SWORD|IN|BOX",
       .nounNum = 205,
       .objectNum = 202,
       .compound = true,
       .previousVerb = "PUT"},
      {.typed = "PUT LAMP",
       .words = "PUT|LAMP||",
       .printed = "You need a preposition and object whenever you try to \"put lamp\"\n",
       .compound = true,
       .rest = "SWORD"},
      {.typed = "SWORD",
       .words = "SWORD|||",
       .printed = "You need a preposition and object whenever you try to \"put sword\"\n",
       .compound = true,
       .previousVerb = "PUT"},
      {.typed = "PUT LAMP",
       .words = "PUT|LAMP||",
       .printed = "You need a preposition and object whenever you try to \"put lamp\"\n",
       .compound = true,
       .rest = "SWORD IN FOO"},
      // "GET LAMP AND BRASS LAMP"
      {.typed = "BRASS LAMP",
       .words = "GET|LAMP||",
       .typedVerb = "get",
       .nounAdjective = "BRASS",
       .nounNum = 200,
       .compound = true,
       .previousVerb = "GET"},
      {.typed = "BOB",
       .words = "GET|BOB||",
       .nounNum = 300,
       .compound = true,
       .previousVerb = "GET"},
      {.typed = "FOO",
       .words = "FOO|||",
       .printed = "I don't understand \"foo\" as either a verb or a noun.\n",
       .compound = true,
       .previousVerb = "GET"},
      // A rejected word gives one message only, not the missing
      // preposition's as well.
      {.typed = "PUT FOO",
       .words = "PUT|FOO||",
       .printed = "I don't understand \"foo\" as a noun.\n",
       .compound = true,
       .rest = "SWORD"},
  });
}

TEST_F(SentenceTest, GameAndRoomVerbWords) {
  g.VerbSynonyms[33] = " GRAB SNATCH ";  // GET
  g.VerbSynonyms[41] = " SNATCH ";       // DROP: the last verb listing it wins
  // The words of the player's room win over those of the game: SNATCH is listed for GET, DROP and
  // this room, and gives DUMMY_VERB1 here.
  g.EditRoom(2).RoomVerb = "DUMMY_VERB1";
  g.EditRoom(2).RoomSynonyms = " SNATCH XYZZY ";
  g.EditRoom(3).RoomVerb = "DUMMY_VERB2";
  g.EditRoom(3).RoomSynonyms = " GRAB ";
  RunCases({
      {.typed = "GRAB BOX", .words = "GET|BOX||", .typedVerb = "grab", .nounNum = 202},
      {.typed = "SNATCH BOX", .words = "DUMMY_VERB1|BOX||", .typedVerb = "snatch", .nounNum = 202},
      {.typed = "XYZZY", .words = "DUMMY_VERB1|||", .typedVerb = "xyzzy"},
  });
  // In room 3 the words of room 2 no longer count: SNATCH falls back to DROP and XYZZY is unknown.
  // LAMP now gives 201, as the rusty lamp is the one present.
  g.PlayerRoom = 3;
  RunCases({
      {.typed = "GRAB LAMP", .words = "DUMMY_VERB2|LAMP||", .typedVerb = "grab", .nounNum = 201},
      {.typed = "SNATCH LAMP", .words = "DROP|LAMP||", .typedVerb = "snatch", .nounNum = 201},
      {.typed = "XYZZY",
       .words = "XYZZY|||",
       .printed = "I don't understand \"xyzzy\" as a verb.\n"},
  });
}

TEST_F(SentenceTest, Pronouns) {
  struct Step {
    const char* typed;
    const char* words;
    const char* nounAdjective;
    ObjectNumber nounNum;
  };
  // The steps build on each other, so their order matters. IT brings the adjective along with the
  // noun: after GET BRASS LAMP it means the brass lamp. In PUT SWORD IN IT the pronoun is replaced
  // by the box before the sword becomes its new meaning, and as GET FOO changes nothing, THEM is
  // still the sword two steps later.
  const Step steps[] = {
      {"GET BRASS LAMP", "GET|LAMP||", "BRASS", 200},
      {"DROP IT", "DROP|LAMP||", "BRASS", 200},
      {"GET BOX", "GET|BOX||", "", 202},
      {"PUT SWORD IN IT", "PUT|SWORD|IN|BOX", "", 205},  // IT was the box
      {"GET FOO", "GET|FOO||", "", 0},                   // fails: pronouns unchanged
      {"DROP THEM", "DROP|SWORD||", "", 205},
      {"LOOK", "LOOK|||", "", 0},  // no noun: the pronouns stand for nothing
      {"DROP IT", "DROP|||", "", 0},
  };
  for (const Step& s : steps) {
    ParseSentence(g, s.typed);
    EXPECT_EQ(Words(), s.words) << s.typed;
    EXPECT_EQ(g.NounAdjective.str(), s.nounAdjective) << s.typed;
    EXPECT_EQ(g.NounNum, s.nounNum) << s.typed;
  }
}

}  // namespace
}  // namespace plove
