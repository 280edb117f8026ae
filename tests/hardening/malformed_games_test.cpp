// Broken games through the real program: each is refused with one line on
// standard error that names the file (and the line or record) and exit
// code 1, or, where the format makes the value legal, plays to the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "database/model.h"
#include "hardening/program_run.h"
#include "hardening/tiny_game.h"

namespace plove::hardening {
namespace {

constexpr const char* kFinalScore = "Your score is ";

struct BrokenGame {
  const char* what;
  std::function<void(GameBytes&)> breakIt;
  // Refused: the exact standard error. Played: empty, and the output
  // holds `shows` (as well as the final score).
  std::string errors;
  std::string shows = "";
  std::string input = kTinyWalk;
};

ProgramRun PlayBroken(const BrokenGame& c) {
  GameBytes files = PackYaml(kTinyYaml);
  c.breakIt(files);
  return GameDir(files, "TINY").Play(c.input);
}

void Check(const BrokenGame& c) {
  ProgramRun run = PlayBroken(c);
  if (!c.errors.empty()) {
    EXPECT_EQ(run.errors, c.errors) << c.what;
    EXPECT_EQ(run.exitCode, 1) << c.what;
    return;
  }
  EXPECT_EQ(run.errors, "") << c.what;
  EXPECT_EQ(run.exitCode, 0) << c.what;
  EXPECT_NE(run.output.find(kFinalScore), std::string::npos) << c.what << "\n" << run.output;
  EXPECT_NE(run.output.find(c.shows), std::string::npos) << c.what << "\n" << run.output;
}

std::function<void(GameBytes&)> CutByte(const char* extension) {
  return [extension](GameBytes& f) { f[extension].pop_back(); };
}

std::function<void(GameBytes&)> HeaderLine(int index, std::string text) {
  return [index, text](GameBytes& f) {
    std::vector<std::string> lines = HeaderLines(f);
    lines.at(static_cast<std::size_t>(index)) = text;
    SetHeaderLines(f, lines);
  };
}

std::function<void(GameBytes&)> Tokens(int command, std::vector<std::int16_t> tokens) {
  return [command, tokens](GameBytes& f) {
    EditCommand(f, command, [&](CommandRecord& r) {
      r.Tokens.fill(0);
      for (std::size_t i = 0; i < tokens.size(); ++i) r.Tokens[i + 1] = tokens[i];
    });
  };
}

// The header of the tiny game, line by line (from 0): five numbers, the
// four limits, the two counts, the introduction, the questions, the
// author-command flag, the command index, the verb synonyms, the message
// texts, three texts per room, six per noun, one per creature, then the
// status mode, the clock and the minutes per turn.
constexpr int kRooms = 2, kNouns = 2, kCreatures = 1;
constexpr int kQuestionsAt = 13, kFlagAt = kQuestionsAt + 2 * kMaxQuestions;
constexpr int kIndexAt = kFlagAt + 1, kSynonymsAt = kIndexAt + 2 * kIndexCount;
constexpr int kMessagesAt = kSynonymsAt + kVerbCount, kRoomTextsAt = kMessagesAt + 2 * kMaxMessages;
constexpr int kNounTextsAt = kRoomTextsAt + 6 * kRooms,
              kCreatureTextsAt = kNounTextsAt + 12 * kNouns;
constexpr int kStatusAt = kCreatureTextsAt + 2 * kCreatures, kHeaderLines = kStatusAt + 6;

TEST(MalformedGamesTest, TheHeaderHasTheLinesExpected) {
  EXPECT_EQ(HeaderLines(PackYaml(kTinyYaml)).size(), static_cast<std::size_t>(kHeaderLines));
}

TEST(MalformedGamesTest, EveryRecordFileShortByOneByte) {
  const BrokenGame cases[] = {
      {"rooms", CutByte(".DA2"), "plove: TINY.DA2: holds 1 records, the game needs 2\n"},
      {"nouns", CutByte(".DA3"), "plove: TINY.DA3: holds 1 records, the game needs 2\n"},
      {"creatures", CutByte(".DA4"), "plove: TINY.DA4: holds 0 records, the game needs 1\n"},
      {"commands", CutByte(".DA5"), "plove: TINY.DA5: holds 2 records, the game needs 3\n"},
  };
  for (const BrokenGame& c : cases) Check(c);
}

TEST(MalformedGamesTest, AHeaderCutAfterEachLineGroup) {
  struct Cut {
    int after;  // lines kept
    const char* expected;
  };
  const Cut cuts[] = {
      {0, "a number"},
      {5, "a number"},
      {9, "a number"},
      {11, "a number"},
      {13, "a line of text"},
      {kFlagAt, "a line of text"},
      {kIndexAt, "a number"},
      {kSynonymsAt, "a line of text"},
      {kMessagesAt, "a number"},
      {kRoomTextsAt, "a number"},
      {kNounTextsAt, "a number"},
      {kCreatureTextsAt, "a number"},
      {kStatusAt, "a number"},
      {kStatusAt + 3, "a line of text"},
      {kHeaderLines - 1, "a number"},
  };
  for (const Cut& cut : cuts) {
    BrokenGame c{"header cut",
                 [&](GameBytes& f) {
                   std::vector<std::string> lines = HeaderLines(f);
                   lines.resize(static_cast<std::size_t>(cut.after));
                   SetHeaderLines(f, lines);
                 },
                 "plove: TINY.DA1 line " + std::to_string(cut.after + 1) + ": expected " +
                     cut.expected + ", found the end of the file\n"};
    SCOPED_TRACE(cut.after);
    Check(c);
  }
}

TEST(MalformedGamesTest, ANonNumberWhereANumberBelongs) {
  auto notANumber = [](int index, const char* text) {
    return BrokenGame{text, HeaderLine(index, text),
                      "plove: TINY.DA1 line " + std::to_string(index + 1) +
                          ": expected a number, found \"" + text + "\"\n"};
  };
  const BrokenGame cases[] = {
      notANumber(0, "two"),
      notANumber(8, "x3"),
      notANumber(kIndexAt + 1, "--1"),
      notANumber(kMessagesAt, " "),
      notANumber(kRoomTextsAt + 3, "x10"),
      notANumber(kCreatureTextsAt + 1, "one"),
      notANumber(kHeaderLines - 1, "five"),
      {"too large", HeaderLine(kStatusAt + 1, "99999"),
       "plove: TINY.DA1 line " + std::to_string(kStatusAt + 2) +
           ": number out of range, found \"99999\"\n"},
  };
  for (const BrokenGame& c : cases) Check(c);
}

TEST(MalformedGamesTest, CapacitiesExceeded) {
  const BrokenGame cases[] = {
      {"rooms", HeaderLine(5, "200"),
       "plove: TINY.DA1 line 6: the game declares rooms up to 200, the tables hold rooms up to "
       "199\n"},
      {"nouns", HeaderLine(6, "300"),
       "plove: TINY.DA1 line 7: the game declares nouns up to 300, the tables hold nouns up to "
       "299\n"},
      {"creatures", HeaderLine(7, "400"),
       "plove: TINY.DA1 line 8: the game declares creatures up to 400, the tables hold "
       "creatures 300 to 399 (0 for none)\n"},
      {"commands", HeaderLine(8, "401"),
       "plove: TINY.DA1 line 9: the game declares author commands: 401, the tables hold 0 to "
       "400\n"},
      {"commands beyond the file", HeaderLine(8, "4"),
       "plove: TINY.DA5: holds 3 records, the game needs 4\n"},
  };
  for (const BrokenGame& c : cases) Check(c);
}

// A noun's position is one line of every save: one holding a line break,
// a carriage return or an end mark could never be restored, so the game
// is refused at load, and plove-check and plove-dump say the same.
TEST(MalformedGamesTest, APositionNoSaveCanKeepIsRefused) {
  const std::string refused =
      "TINY.DA3 record 2: the position of noun 201 holds a line break or an end-of-file mark, "
      "which no save file can keep\n";
  for (const char* position : {"on\nthe floor", "here\r", "\x1a"}) {
    SCOPED_TRACE(position);
    GameBytes files = PackYaml(kTinyYaml);
    EditNoun(files, 201, [&](NounRecord& n) { n.Position = position; });
    GameDir game(files, "TINY");
    ProgramRun run = game.Play("save\nquit\ny\n");
    EXPECT_EQ(run.errors, "plove: " + refused);
    EXPECT_EQ(run.exitCode, 1);
    for (const char* tool : {PLOVE_CHECK, PLOVE_DUMP}) {
      const std::string command = "cd '" + game.Dir().Path() + "' && '" + std::string(tool) +
                                  "' TINY " + "> /dev/null 2> tool.err; echo $? > tool.status";
      ASSERT_EQ(std::system(command.c_str()), 0);
      EXPECT_NE(game.Dir().Read("tool.err").find(refused), std::string::npos)
          << tool << ": " << game.Dir().Read("tool.err");
      EXPECT_NE(game.Dir().Read("tool.status"), "0\n") << tool;
    }
  }
}

// Values the record formats can hold but the game cannot use: the game
// plays on as if they named nothing.
TEST(MalformedGamesTest, ReferencesOutOfRangePlayOn) {
  auto exit = [](std::int16_t to) {
    return [to](GameBytes& f) { EditRoom(f, 2, [&](RoomRecord& r) { r.Exits[0] = to; }); };
  };
  auto nounAt = [](int noun, std::int16_t at) {
    return [noun, at](GameBytes& f) { EditNoun(f, noun, [&](NounRecord& n) { n.Location = at; }); };
  };
  const BrokenGame cases[] = {
      {"exit to room 0", exit(0), "", "You can't go north from here."},
      {"exit to room 1", exit(1), "", "Hall"},
      {"exit past the last room", exit(150), "", "Hall"},
      {"exit to a noun", exit(201), "", "Hall"},
      {"exit to a missing message", exit(1250), "", "Hall"},
      {"exit to a negative room", exit(-7), "", "Hall"},
      {"exit far out", exit(32767), "", "Hall"},
      {"noun past the last room", nounAt(200, 150), "", "Cellar"},
      {"noun in a missing creature", nounAt(201, 350), "", "Cellar"},
      {"noun at a negative location", nounAt(200, -3), "", "Cellar"},
      {"noun far out", nounAt(200, 32767), "", "Cellar"},
      {"noun inside itself", nounAt(200, 200), "", "Cellar"},
      {"creature nowhere known",
       [](GameBytes& f) { EditCreature(f, 300, [](CreatureRecord& c) { c.Location = 5000; }); }, "",
       "Cellar"},
      {"contents counts wrong",
       [](GameBytes& f) {
         EditRoom(f, 2, [](RoomRecord& r) { r.ContentsCount = -32768; });
         EditNoun(f, 200, [](NounRecord& n) { n.ContentsCount = 32767; });
       },
       "", "Cellar"},
      {"carried count negative", HeaderLine(9, "-5"), "", "Cellar"},
      {"key, light and weapon numbers out of range",
       [](GameBytes& f) {
         EditRoom(f, 3, [](RoomRecord& r) {
           r.KeyNoun = 9999;
           r.KeyDestination = -1;
           r.LightNeeded = 31000;
         });
         EditCreature(f, 300, [](CreatureRecord& c) { c.KillWeapon = -200; });
       },
       "", ">n\nFor some reason, you can't see anything here."},
      {"treasure room out of range", HeaderLine(1, "-20"), "", "Cellar"},
      {"text references negative",
       [](GameBytes& f) {
         std::vector<std::string> lines = HeaderLines(f);
         lines[kRoomTextsAt] = "-5";
         lines[kRoomTextsAt + 1] = "-5";
         lines[kNounTextsAt + 1] = "-32768";
         SetHeaderLines(f, lines);
       },
       "", "Cellar"},
  };
  for (const BrokenGame& c : cases) Check(c);
}

// The title and instructions files are plain text: whatever they hold is
// shown, up to an END OF FILE line or the file's end.
TEST(MalformedGamesTest, TitleAndInstructionsOfAnyContentPlayOn) {
  const std::string junk[] = {"", std::string("\0\0\xff\x1a\r\n\x1b[2J\x07", 10),
                              std::string(70000, 'x'), "END OF FILE", "\r\r\r\n\n\n"};
  for (const std::string& text : junk) {
    const BrokenGame c{"title and instructions",
                       [&](GameBytes& f) {
                         f[".TTL"] = text;
                         f[".INS"] = text;
                       },
                       "", ">instructions\n", "instructions\n" + kTinyWalk};
    Check(c);
  }
}

TEST(MalformedGamesTest, ContainmentCycles) {
  const BrokenGame cases[] = {
      {"two boxes in each other",
       [](GameBytes& f) {
         EditNoun(f, 200, [](NounRecord& n) { n.Location = 201; });
         EditNoun(f, 201, [](NounRecord& n) {
           n.Location = 200;
           n.Open = true;
           n.Size = 60;
         });
       },
       "", "Cellar"},
      {"a box in a cat in a box",
       [](GameBytes& f) {
         EditNoun(f, 200, [](NounRecord& n) { n.Location = 300; });
         EditCreature(f, 300, [](CreatureRecord& c) { c.Location = 200; });
       },
       "", "Hall"},
  };
  for (const BrokenGame& c : cases) Check(c);
}

// The description file is read as the texts are shown, so a text past its
// end ends the game when it is shown, naming the file and the record.
TEST(MalformedGamesTest, TextsPastTheEndOfTheDescriptionFile) {
  auto textAt = [](int index, const char* start, const char* lines) {
    return [=](GameBytes& f) {
      std::vector<std::string> header = HeaderLines(f);
      header[static_cast<std::size_t>(index)] = start;
      header[static_cast<std::size_t>(index) + 1] = lines;
      SetHeaderLines(f, header);
    };
  };
  std::size_t records = PackYaml(kTinyYaml).at(".D$$").size() / kTextLineSize;
  std::string last = std::to_string(records);
  const BrokenGame cases[] = {
      {"a cut description file", CutByte(".D$$"),
       "plove: ./TINY.D$$: description line " + std::to_string(records - 1) +
           " lies past the end of the file\n"},
      {"the hall's text far out", textAt(kRoomTextsAt, "30000", "1"),
       "plove: ./TINY.D$$: description line 30000 lies past the end of the file\n"},
      {"the hall's text too long", textAt(kRoomTextsAt, "1", "32767"),
       "plove: ./TINY.D$$: description line " + last + " lies past the end of the file\n"},
      {"a message just past the end", textAt(kMessagesAt, last.c_str(), "1"),
       "plove: ./TINY.D$$: description line " + last + " lies past the end of the file\n"},
  };
  for (const BrokenGame& c : cases) Check(c);
}

// Author commands whose parameters name nothing: the token does nothing.
constexpr std::int16_t kBefore = 55, kStop = 189, kMessage = 157, kGoTo = 101;

TEST(MalformedGamesTest, TokenParametersOutOfRange) {
  auto zap = [](std::vector<std::int16_t> middle) {
    std::vector<std::int16_t> tokens = {kBefore};
    tokens.insert(tokens.end(), middle.begin(), middle.end());
    tokens.push_back(kStop);
    return Tokens(1, tokens);
  };
  const BrokenGame cases[] = {
      {"the player to room 0", zap({kGoTo, 0}), "", ">zap\n \n>poke"},
      {"the player past the last room", zap({kGoTo, 150}), "", ">zap\n \n>poke"},
      {"the player to a variable holding room 0", zap({106, 5}), "", ">zap\n \n>poke"},
      {"a missing message", zap({kMessage, 9999}), "", ">zap\n"},
      {"a negative message", zap({kMessage, -4}), "", ">zap\n"},
      {"flags, counters and variables far out",
       zap({164, 5000, 167, 99, 177, -1, 7, 178, 30, 1, 166, -9}), "", ">zap\n"},
      {"objects far out", zap({110, 999, 111, -1, 122, 200, 5000, 130, 201, 7000, 155, 9999}), "",
       ">zap\n"},
      {"a missing question", zap({162, 99}), "", ">zap\n"},
      {"a passage of a missing exit", zap({163, 99, 3, 163, 1, 5000}), "", ">zap\n"},
      {"a random message range far out", zap({137, 5, 9999}), "", ">zap\n"},
      {"a token code that does not exist", zap({250, -1, 32767}), "", ">zap\n"},
      {"a list of a missing location", zap({138, 32767}), "", ">zap\n"},
      // The commands are filed ZAP, POKE, RIDDLE: the riddle's is the last.
      {"a redirect at the end of the command table", Tokens(3, {kBefore, 136}), "",
       ">riddle\nYou need to specify a noun.\n"},
  };
  for (const BrokenGame& c : cases) Check(c);
}

// Save files: a damaged one is refused with the game as it was; values a
// save file can hold but the game cannot use give a game that plays on.
class MalformedSavesTest : public ::testing::Test {
 protected:
  // Lines of a save file of the tiny game, from 0.
  static constexpr int kPlayerRoom = 18, kFlags = 19, kCounters = kFlags + 256;
  static constexpr int kVariables = kCounters + 26, kRooms = kVariables + 26;
  static constexpr int kNouns = kRooms + 2 * 14, kCreatures = kNouns + 2 * 8;

  MalformedSavesTest() : game_(PackYaml(kTinyYaml), "TINY") {
    ProgramRun saved = game_.Play("save\nGOOD\nquit\ny\n");
    EXPECT_NE(saved.output.find("Saved."), std::string::npos) << saved.output;
    std::string text = game_.Dir().Read("GOOD.SAV");
    for (std::size_t from = 0; from < text.size();) {
      std::size_t end = text.find('\n', from);
      good_.push_back(text.substr(from, end - from));
      from = end + 1;
    }
  }

  // Restores the save file with these lines changed, then plays the walk.
  ProgramRun RestoreChanged(const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> lines = good_;
    for (const auto& [index, text] : changes) {
      if (index < 0) {
        lines.resize(lines.size() - 1);
      } else {
        lines.at(static_cast<std::size_t>(index)) = text;
      }
    }
    std::string file;
    for (const std::string& line : lines) file += line + "\n";
    game_.Dir().Write("BAD.SAV", file);
    return game_.Play("n\nrestore\nBAD\n" + kTinyWalk);
  }

  GameDir game_;
  std::vector<std::string> good_;
};

TEST_F(MalformedSavesTest, ADamagedSaveIsRefusedWithTheGameAsItWas) {
  ASSERT_EQ(good_.size(), static_cast<std::size_t>(kCreatures + 5));
  const std::vector<std::pair<int, std::string>> damages[] = {
      {{-1, ""}},                      // the last line missing
      {{kPlayerRoom, "hall"}},         // a word for a number
      {{kCounters + 3, "70000"}},      // out of the 16-bit range
      {{kNouns + 5, ""}},              // an empty number
      {{kCreatures + 1, "12 or so"}},  // a number with words after it
      {{kPlayerRoom, "0"}},            // the player in no room
      {{kPlayerRoom, "150"}},          // past the last room
      {{kPlayerRoom, "201"}},          // in a noun
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.front().first);
    ProgramRun run = RestoreChanged(damage);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, 0);
    // Still in the cellar, where the restore was typed.
    EXPECT_NE(run.output.find("Save file BAD.SAV is damaged - can't restore.\n \n>look\nCellar"),
              std::string::npos)
        << run.output;
  }
}

TEST_F(MalformedSavesTest, ValuesThatNameNothingPlayOn) {
  const std::vector<std::pair<int, std::string>> odd[] = {
      {{kPlayerRoom, "3"}, {kRooms + 14 + 2 + 1, "0"}},  // in the cellar, no way out
      {{kRooms + 2, "-32768"}, {kRooms + 3, "250"}},     // the hall's exits north and south
      {{kNouns + 5, "32767"}, {kNouns + 8 + 5, "-2"}},   // the box and coin far away
      {{kNouns + 5, "201"}, {kNouns + 8 + 5, "200"}},    // box and coin in each other
      {{kCreatures, "201"}, {kNouns + 5, "300"}},        // the cat in the box in the cat
      {{kCounters, "32767"}, {kVariables + 25, "-32768"}, {2, "-32768"}},
      {{kNouns + 7, std::string(40, 'W')}},  // a position longer than a word
  };
  for (const auto& values : odd) {
    SCOPED_TRACE(values.front().first);
    ProgramRun run = RestoreChanged(values);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find(kFinalScore), std::string::npos) << run.output;
  }
}

// The colour file is the player's: whatever it holds, the game starts, with
// the defaults for what cannot be read. Played from a pipe, the game reads
// the file when the COLOR menu opens (F8 leaves it).
TEST(MalformedColoursTest, AnyColourFileLetsTheGameStart) {
  const std::string files[] = {"", std::string("\0\xff\x1a\r\n\r\n", 6),
                               "99999999999999999999\n-32769\n7\n", std::string(100000, '9'),
                               "1\n2\n3\n4\n5\n6\n7\n8\n9\n"};
  const std::string walk = "color\n\033[19~" + kTinyWalk;
  for (const std::string& colours : files) {
    GameDir game(PackYaml(kTinyYaml), "TINY");
    game.Dir().Write("TINY.CLR", colours);
    ProgramRun run = game.Play(walk);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find(kFinalScore), std::string::npos) << run.output;
  }
  GameDir game(PackYaml(kTinyYaml), "TINY");
  std::filesystem::create_directory(game.Dir().File("TINY.CLR"));
  ProgramRun run = game.Play(walk);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find(kFinalScore), std::string::npos) << run.output;
}

}  // namespace
}  // namespace plove::hardening
