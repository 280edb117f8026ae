/*
 * Checks how a compiled game is found, loaded and refused. The LoaderTest cases change the vectors
 * in a GameFiles value, write it out as the game TEST, load it into the fixture's g and compare
 * the tables, or compare the text of the GameFileError thrown. To damage a game they write the
 * good files first and then overwrite, shorten or remove one. The CheckGameFilesTest cases look at
 * the step before loading, which splits a typed path into directory and name and looks for the
 * description file. The last test covers the verb names built without any file.
 */
#include "database/loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "database/game_files.h"
#include "support/game_fixture.h"
#include "verbs/messages.h"

namespace plove {
namespace {

using testing::GameFiles;
using testing::GameFixture;
using testing::TempDir;
namespace hl = testing::header_line;

// Besides the name, each of these helpers sets other fields, such as an exit or a gender, which
// the first test reads back to show that whole records are decoded.
RoomRecord Room(std::string_view name) {
  RoomRecord r;
  testing::SetText(r.Name, name);
  r.Exits[0] = 3;
  return r;
}
NounRecord Noun(std::string_view name, int location) {
  NounRecord n;
  testing::SetText(n.Name, name);
  n.Location = static_cast<std::int16_t>(location);
  return n;
}
CreatureRecord Creature(std::string_view name) {
  CreatureRecord c;
  testing::SetText(c.Name, name);
  c.Gender = 2;
  return c;
}
CommandRecord Command(std::string_view verb, std::string_view noun) {
  CommandRecord c;
  c.Verb = verb;
  c.Noun = noun;
  c.Object = "ANY";
  c.Tokens[1] = 189;
  return c;
}

class LoaderTest : public GameFixture {
 protected:
  // Two rooms, two nouns, one creature and two commands give the limits 3, 201, 300 and 2 that the
  // tests expect.
  void SetUp() override {
    g.GameDir = dir.Path();
    files.rooms = {Room("Hall"), Room("Cellar")};
    files.nouns = {Noun("LAMP", 2), Noun("BOX", 3)};
    files.creatures = {Creature("TROLL")};
    files.commands = {Command("GET", "LAMP"), Command("GET", "ANY")};
    files.descriptions = {"Welcome, adventurer.", "Second line."};
  }
  // Writes the files afresh on each call, so a test can change the vectors and load again into the
  // same g.
  void Load() {
    files.Write(dir);
    LoadGame(g);
  }
  // The message of the load failure, or "" when the game loads.
  std::string LoadError() {
    // Other exception types are not caught here, so they fail the test instead of passing for a
    // message.
    try {
      LoadGame(g);
    } catch (const GameFileError& e) {
      return e.what();
    }
    return "";
  }
  std::string LoadErrorWithHeaderLine(int index, const std::string& text) {
    files.Write(dir);
    std::vector<std::string> lines = files.HeaderLines();
    lines[index] = text;
    GameFiles::WriteHeader(dir, lines);
    return LoadError();
  }
  TempDir dir;
  GameFiles files;
};

TEST_F(LoaderTest, ReadsHeaderRecordsAndDescriptionFile) {
  // These values differ from the starting state checked at the end, so the load itself has to
  // reset them.
  g.Flags[7] = true;
  g.Variables[3] = 9;
  g.TurnCount = 40;
  g.SaveCount = 2;
  g.Verbose = false;
  Load();
  EXPECT_EQ(g.StartRoom, 2);
  EXPECT_EQ(g.PlayerRoom, 2);
  EXPECT_EQ(g.TreasureRoom, 3);
  EXPECT_EQ(g.MaxScore, 50);
  EXPECT_EQ(g.MaxRoom, 3);
  EXPECT_EQ(g.MaxNoun, 201);
  EXPECT_EQ(g.MaxCreature, 300);
  EXPECT_EQ(g.CommandCount, 2);
  EXPECT_EQ(g.CarriedCount, 1);
  EXPECT_EQ(g.Questions[1], "What is the word?");
  EXPECT_EQ(g.Answers[1], " PLUGH XYZZY ");
  EXPECT_EQ(g.Questions[25], "NONE");
  EXPECT_TRUE(g.HasAuthorCommands);
  // Both author commands belong to verb 33, so its range runs from 1 to 2. Verb 399 has none, and
  // its end of -1 lies before its start.
  EXPECT_EQ(g.StartIndex[33], 1);
  EXPECT_EQ(g.EndIndex[33], 2);
  EXPECT_EQ(g.EndIndex[399], -1);
  EXPECT_EQ(g.VerbSynonyms[0], " SYN0 ");
  EXPECT_EQ(g.VerbSynonyms[105], " SYN105 ");
  EXPECT_EQ(g.MessageDescr[1].Start, 1001);
  EXPECT_EQ(g.MessageDescr[250].Lines, 250 % 3);
  EXPECT_EQ(g.RoomDescr[3].Start, 31);
  EXPECT_EQ(g.HelpDescr[3].Start, 32);
  EXPECT_EQ(g.SpecialDescr[3].Start, 33);
  const std::array<DescrRef, 100>* nounTables[] = {&g.NounDescr, &g.PushDescr, &g.PullDescr,
                                                   &g.ReadText,  &g.TurnDescr, &g.PlayDescr};
  // Noun 201 sits at position 1 of each table. Its six header entries start at 2011 to 2016, so
  // two tables read in the wrong order would show.
  for (int k = 0; k < 6; ++k) EXPECT_EQ((*nounTables[k])[1].Start, 2011 + k) << k;
  EXPECT_EQ(g.CreatureDescr[0].Start, 3000);
  EXPECT_EQ(g.StatusMode, 3);
  EXPECT_EQ(g.Hour, 9);
  EXPECT_EQ(g.Minute, 45);
  EXPECT_FALSE(g.IsPM);
  EXPECT_TRUE(g.Clock24);
  EXPECT_EQ(g.MaxMinutesPerTurn, 5);

  // Room, Noun and Creature take game numbers, so room 3 is the second record of its file.
  // Commands is indexed directly, from 1.
  EXPECT_EQ(g.Room(3).Name, "Cellar");
  EXPECT_EQ(g.Room(3).Exits[0], 3);
  EXPECT_EQ(g.Noun(201).Name, "BOX");
  EXPECT_EQ(g.Noun(201).Location, 3);
  EXPECT_EQ(g.Creature(300).Name, "TROLL");
  EXPECT_EQ(g.Creature(300).Gender, 2);
  EXPECT_EQ(g.Commands[2].Noun, "ANY");
  EXPECT_EQ(g.Commands[1].Tokens[1], 189);
  EXPECT_TRUE(g.DescrFile.IsOpen());
  // Two description lines plus the unused record 0.
  EXPECT_EQ(g.DescrFile.Count(), 3);

  // The state a game starts from.
  EXPECT_FALSE(g.Flags[7]);
  EXPECT_EQ(g.Variables[3], 0);
  EXPECT_EQ(g.TurnCount, 0);
  EXPECT_EQ(g.SaveCount, 0);
  EXPECT_TRUE(g.Verbose);
  EXPECT_EQ(g.SpareValue, 1);
}

TEST_F(LoaderTest, ReloadReopensTheDescriptionFile) {
  Load();
  // The count goes from 3 to 4 only if the second load opens the file anew and does not keep the
  // handle it has.
  files.descriptions.push_back("Third line.");
  Load();
  EXPECT_EQ(g.DescrFile.Count(), 4);
}

// A load gives back the texts of the one before: the records it writes
// hold its own, and those it does not write hold none (with the sanitizer,
// a text left pointing at the first load's would be a read after free).
TEST_F(LoaderTest, ALoadKeepsNoTextOfTheLoadBefore) {
  files.rooms.push_back(Room("Attic"));
  files.nouns.push_back(Noun("ROPE", 4));
  Load();
  ASSERT_EQ(g.Rooms[4].Name, "Attic");
  files.rooms = {Room("Porch")};
  files.nouns = {Noun("KEY", 2)};
  Load();
  EXPECT_EQ(g.Rooms[2].Name, "Porch");
  EXPECT_EQ(g.Nouns[0].Name, "KEY");
  EXPECT_EQ(g.Creatures[0].Name, "TROLL");
  // The second game ends at room 2 and noun 200. Rooms 3 and 4 and the noun positions 1 and 2 were
  // filled by the first load alone, so they must now be empty.
  EXPECT_TRUE(g.Rooms[3].Name.empty() && g.Rooms[4].Name.empty());
  EXPECT_TRUE(g.Nouns[1].Name.empty() && g.Nouns[2].Name.empty());
}

// The start looks for the file once: the load that follows the check reads
// the file the check opened; a later load opens it again.
TEST_F(LoaderTest, FirstLoadReadsTheDescriptionFileTheCheckOpened) {
  files.Write(dir);
  ASSERT_TRUE(CheckGameFiles(g, dir.Path() + "/TEST"));
  files.descriptions.push_back("Third line.");
  // The file on disk now holds four records, yet the next load must still report the three present
  // when the check opened it. The load after that sees four.
  files.Write(dir);
  LoadGame(g);
  EXPECT_EQ(g.DescrFile.Count(), 3);
  LoadGame(g);
  EXPECT_EQ(g.DescrFile.Count(), 4);
}

TEST_F(LoaderTest, AuthorCommandFlagMustBeExactlyTrue) {
  struct Case {
    const char* line;
    bool expected;
  };
  for (Case c : {Case{"TRUE", true}, Case{"true", false}, Case{"TRUE ", false},
                 Case{"FALSE", false}, Case{"TRUEXXXXXXXXXXXXXXXXXXXXXX", false}}) {
    // HeaderLines leaves out the index lines under the same condition, an exact TRUE. If the
    // loader judged a line differently, it would be out of step for the rest of the header, which
    // the synonym and last-line checks would show.
    files.authorLine = c.line;
    files.Write(dir);
    // The header still declares two commands, so a loader that checked this empty file would
    // throw.
    if (!c.expected) dir.Write("TEST.DA5", "");  // never read without author commands
    LoadGame(g);
    EXPECT_EQ(g.HasAuthorCommands, c.expected) << c.line;
    // Without the flag the index lines are absent; the synonyms follow at once.
    EXPECT_EQ(g.VerbSynonyms[0], " SYN0 ") << c.line;
    EXPECT_EQ(g.MaxMinutesPerTurn, 5) << c.line;
  }
}

TEST_F(LoaderTest, ClockFlagsAreFalseOnlyForExactlyFalse) {
  struct Case {
    const char* line;
    bool expected;
  };
  // The reverse of the author command flag: here an empty or misspelt line counts as true.
  for (Case c : {Case{"FALSE", false}, Case{"", true}, Case{"false", true}, Case{"FALSE ", true},
                 Case{"TRUE", true}}) {
    files.isPM = c.line;
    files.clock24 = c.line;
    Load();
    EXPECT_EQ(g.IsPM, c.expected) << '"' << c.line << '"';
    EXPECT_EQ(g.Clock24, c.expected) << '"' << c.line << '"';
  }
}

TEST_F(LoaderTest, HeaderNumbersAllowBlanksSignsAndTrailingText) {
  struct Case {
    const char* line;
    int expected;
  };
  // The number ends at the first character that cannot belong to it, and -32768 is the lowest
  // value of a signed 16-bit number.
  for (Case c : {Case{"  7", 7}, Case{"-3", -3}, Case{"+4", 4}, Case{"12 rest ignored", 12},
                 Case{"5abc", 5}, Case{"-32768", -32768}}) {
    EXPECT_EQ(LoadErrorWithHeaderLine(hl::kCarried, c.line), "") << c.line;
    EXPECT_EQ(g.CarriedCount, c.expected) << c.line;
  }
}

TEST_F(LoaderTest, GameWithoutCreaturesReadsNoCreatureFile) {
  files.creatures.clear();
  Load();  // no TEST.DA4 and no creature description lines
  EXPECT_EQ(g.MaxCreature, 0);
  // The status mode is the line right after the place of the creature descriptions, so a wrong
  // value here would mean that lines were skipped or read twice.
  EXPECT_EQ(g.StatusMode, 3);
  EXPECT_EQ(g.MaxMinutesPerTurn, 5);
}

TEST_F(LoaderTest, ExtraRecordsAreIgnored) {
  files.Write(dir);
  GameFiles more = files;
  // Only the noun file grows. The header still ends at noun 201, so the third record, for noun
  // 202, must not reach the table.
  more.nouns.push_back(Noun("EXTRA", 2));
  dir.Write("TEST.DA3", more.NounBytes());
  LoadGame(g);
  EXPECT_EQ(g.MaxNoun, 201);
  EXPECT_EQ(g.Nouns[2].Name, "");
}

TEST_F(LoaderTest, IntroductionIsPrintedWhenItStartsAtOneOrMore) {
  // Start 1 with two lines covers description records 1 and 2. Start 0 means no introduction, even
  // with a line count of 2.
  files.intro = {1, 2};
  Load();
  EXPECT_EQ(Output(), "");  // loading prints nothing; the game start does
  PrintIntroduction(g);
  EXPECT_EQ(Output(), "Welcome, adventurer.\nSecond line.\n");
  files.intro = {0, 2};
  Load();
  PrintIntroduction(g);
  EXPECT_EQ(Output(), "");
}

TEST_F(LoaderTest, FilledToEveryCapacity) {
  // Counting from the first numbers 2, 200, 300 and 1, these sizes end at room 199, noun 299,
  // creature 399 and command 400. The last entry of each list has its own name, so a load that
  // stops one short is noticed.
  files.rooms.assign(198, Room("Room"));
  files.rooms.back().Name = "Last room";
  files.nouns.assign(100, Noun("THING", 2));
  files.nouns.back().Name = "LASTNOUN";
  files.creatures.assign(100, Creature("GNOME"));
  files.creatures.back().Name = "LASTGNOME";
  files.commands.assign(400, Command("GET", "ANY"));
  files.commands.back().Noun = "LASTCMD";
  Load();
  EXPECT_EQ(g.Room(199).Name, "Last room");
  EXPECT_EQ(g.Noun(299).Name, "LASTNOUN");
  EXPECT_EQ(g.Creature(399).Name, "LASTGNOME");
  EXPECT_EQ(g.Commands[400].Noun, "LASTCMD");
  EXPECT_EQ(g.CreatureDescr[99].Start, 3990);
}

TEST_F(LoaderTest, MissingOrShortFilesNameTheFile) {
  struct Case {
    const char* file;
    std::string content;  // "-" removes the file
    const char* message;
  };
  // A partial record does not count: one room record and 10 more bytes hold 1 record, and two
  // command records less one byte also hold 1.
  const Case cases[] = {
      {"TEST.DA1", "-", "TEST.DA1: the file is missing or cannot be read"},
      {"TEST.DA2", "-", "TEST.DA2: the file is missing or cannot be read"},
      {"TEST.DA4", "-", "TEST.DA4: the file is missing or cannot be read"},
      {"TEST.DA5", "-", "TEST.DA5: the file is missing or cannot be read"},
      {"TEST.D$$", "-", "TEST.D$$: the file is missing or cannot be read"},
      {"TEST.DA2", std::string(kRoomRecordSize + 10, 'x'),
       "TEST.DA2: holds 1 records, the game needs 2"},
      {"TEST.DA3", "", "TEST.DA3: holds 0 records, the game needs 2"},
      {"TEST.DA5", std::string(kCommandRecordSize * 2 - 1, '\0'),
       "TEST.DA5: holds 1 records, the game needs 2"},
  };
  for (const Case& c : cases) {
    // Writing the full set again puts back what the previous case removed or cut.
    files.Write(dir);
    if (c.content == "-") {
      std::remove(dir.File(c.file).c_str());
    } else {
      dir.Write(c.file, c.content);
    }
    EXPECT_EQ(LoadError(), c.message) << c.file;
  }
}

// The interpreter's start leaves the commands for the first turn: the load
// checks the command file as ever, and the records are read, once, when a
// scan first asks for them.
TEST_F(LoaderTest, CommandsLeftForTheFirstTurnAreReadWhenAsked) {
  files.Write(dir);
  // One byte short of two records: the size is checked at load time even though the reading is put
  // off.
  dir.Write("TEST.DA5", std::string(kCommandRecordSize * 2 - 1, '\0'));
  EXPECT_THROW(LoadGame(g, CommandsRead::AtFirstTurn), GameFileError);
  files.Write(dir);
  LoadGame(g, CommandsRead::AtFirstTurn);
  EXPECT_EQ(g.Commands[1].Noun, "");  // none read by the start
  ReadWaitingCommands(g);
  EXPECT_EQ(g.Commands[1].Noun, "LAMP");
  EXPECT_EQ(g.Commands[2].Noun, "ANY");
  // Once the records are in, the file is closed again.
  EXPECT_FALSE(g.CommandFile.IsOpen());
  // A file cut short after the load is told of when its records are read.
  LoadGame(g, CommandsRead::AtFirstTurn);
  // The load has already accepted the size, so the loss of record 2 can come to light only in the
  // read. The error has the same words as for a missing file.
  std::filesystem::resize_file(dir.File("TEST.DA5"), kCommandRecordSize);
  try {
    ReadWaitingCommands(g);
    ADD_FAILURE() << "no error";
  } catch (const GameFileError& e) {
    EXPECT_STREQ(e.what(), "TEST.DA5: the file is missing or cannot be read");
  }
}

TEST_F(LoaderTest, NounFileIsNeededEvenWithoutNouns) {
  // The noun limit becomes 199 and TEST.DA3 is written with no bytes. That loads, while removing
  // the file does not.
  files.nouns.clear();
  files.Write(dir);
  EXPECT_EQ(LoadError(), "");
  std::remove(dir.File("TEST.DA3").c_str());
  EXPECT_EQ(LoadError(), "TEST.DA3: the file is missing or cannot be read");
}

TEST_F(LoaderTest, BadHeaderValuesNameTheLine) {
  struct Case {
    int index;
    std::string text;
    std::string message;
  };
  // Quoted text is cut after 40 characters and followed by dots. The long number below is
  // therefore shown as its 7 and 39 of its 99 zeros.
  const std::string x40(40, 'x');
  const Case cases[] = {
      {hl::kStartRoom, "abc", "TEST.DA1 line 1: expected a number, found \"abc\""},
      // a damaged line is quoted short, with no byte that would steer a terminal
      {hl::kStartRoom, "\x1b]0;HACKED\x07",
       "TEST.DA1 line 1: expected a number, found \"\\x1B]0;HACKED\\x07\""},
      {hl::kStartRoom, x40 + std::string(1000000, 'y'),
       "TEST.DA1 line 1: expected a number, found \"" + x40 + "\"..."},
      {hl::kCarried, "7" + std::string(99, '0'),
       "TEST.DA1 line 10: number out of range, found \"7" + std::string(39, '0') + "\"..."},
      {hl::kCarried, "", "TEST.DA1 line 10: expected a number, found \"\""},
      {hl::kCarried, "- 4", "TEST.DA1 line 10: expected a number, found \"- 4\""},
      {hl::kCarried, "40000", "TEST.DA1 line 10: number out of range, found \"40000\""},
      {hl::kIndex + 5, "x", "TEST.DA1 line 70: expected a number, found \"x\""},
      {hl::kMaxRoom, "200",
       "TEST.DA1 line 6: the game declares rooms up to 200, the tables hold rooms up to 199"},
      {hl::kMaxNoun, "300",
       "TEST.DA1 line 7: the game declares nouns up to 300, the tables hold nouns up to 299"},
      {hl::kMaxCreature, "400",
       "TEST.DA1 line 8: the game declares creatures up to 400, the tables hold creatures 300 "
       "to 399 (0 for none)"},
      {hl::kMaxCreature, "250",
       "TEST.DA1 line 8: the game declares creatures up to 250, the tables hold creatures 300 "
       "to 399 (0 for none)"},
      {hl::kCommandCount, "401",
       "TEST.DA1 line 9: the game declares author commands: 401, the tables hold 0 to 400"},
      {hl::kCommandCount, "-1",
       "TEST.DA1 line 9: the game declares author commands: -1, the tables hold 0 to 400"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadErrorWithHeaderLine(c.index, c.text), c.message);
}

TEST_F(LoaderTest, HeaderEndingEarlyNamesTheMissingLine) {
  files.Write(dir);
  std::vector<std::string> lines = files.HeaderLines();
  // Drops the minutes-per-turn line. The number expected in the message is one past the lines that
  // remain, which is the line that is missing.
  lines.resize(lines.size() - 1);
  GameFiles::WriteHeader(dir, lines);
  EXPECT_EQ(LoadError(), "TEST.DA1 line " + std::to_string(lines.size() + 1) +
                             ": expected a number, found the end of the file");
  lines.resize(hl::kQuestions + 3);
  GameFiles::WriteHeader(dir, lines);
  EXPECT_EQ(LoadError(), "TEST.DA1 line 17: expected a line of text, found the end of the file");
}

TEST_F(LoaderTest, HeaderEndsAtAnEndMark) {
  files.Write(dir);
  std::string text = dir.Read("TEST.DA1");
  // The header is complete before the mark, so what follows it must not matter.
  dir.Write("TEST.DA1", text + "\x1A" + "garbage\r\n");
  EXPECT_EQ(LoadError(), "");
  dir.Write("TEST.DA1", text.substr(0, 10) + "\x1A" + text.substr(10));
  EXPECT_NE(LoadError(), "");
}

// Starts from an empty directory, and each test writes just the files it needs. Empty ones will
// do, as the check does not read records.
class CheckGameFilesTest : public GameFixture {
 protected:
  TempDir dir;
};

TEST_F(CheckGameFilesTest, FindsTheGameInADirectoryWhateverTheCase) {
  dir.Write("castle.d$$", "");
  dir.Write("Castle.Da1", "");
  EXPECT_TRUE(CheckGameFiles(g, dir.Path() + "/castle"));
  EXPECT_TRUE(GameFilesPresent(dir.Path() + "/castle"));
  EXPECT_EQ(g.GameDir, dir.Path());
  // The name is kept in capitals whatever was typed, while the paths below carry the case found on
  // disk.
  EXPECT_EQ(g.GameName, "CASTLE");
  EXPECT_EQ(GameFilePath(g, ".D$$"), dir.Path() + "/castle.d$$");
  EXPECT_EQ(GameFilePath(g, ".DA1"), dir.Path() + "/Castle.Da1");
  EXPECT_EQ(GameFilePath(g, ".DA2"), dir.Path() + "/CASTLE.DA2");  // missing: the plain name
}

TEST_F(CheckGameFilesTest, NameWithoutDirectoryIsTrimmedUpperCasedAndCut) {
  ::testing::internal::CaptureStderr();
  // The blanks go first, then the 26 letters are cut to 21, which ends at U. Name and directory
  // are set even though the check fails.
  EXPECT_FALSE(CheckGameFiles(g, " abcdefghijklmnopqrstuvwxyz "));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(g.GameDir, ".");
  EXPECT_EQ(g.GameName, "ABCDEFGHIJKLMNOPQRSTU");
}

TEST_F(CheckGameFilesTest, MissingDescriptionFilePrintsTheMessageOnStandardError) {
  dir.Write("CASTLE.DA1", "");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(CheckGameFiles(g, dir.Path() + "/CASTLE"));
  // Called while standard error is still captured: the exact comparison below also shows that
  // GameFilesPresent prints nothing.
  EXPECT_FALSE(GameFilesPresent(dir.Path() + "/CASTLE"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "\nFinal version data file not present on default drive. You need to compile your\n"
            "adventure before playing it. PLOVE program terminated.\n");
  EXPECT_EQ(Output(), "");
}

TEST(FixedTablesTest, VerbNames) {
  Game g;
  // A synonym set beforehand shows that building the table overwrites old entries with none.
  g.VerbSynonyms[3] = " WALK ";
  BuildVerbTable(g);
  struct Case {
    int index;
    const char* name;
  };
  // The dummy verbs are not numbered in index order. In these cases 1, 2 and 25 stand at the even
  // places 56, 58 and 104, and 26 and 50 at the odd places 57 and 105.
  for (Case c :
       {Case{0, "ANY"}, Case{5, "SOUTHEAST"}, Case{7, "NORTHEAST"}, Case{21, "CHANGE_LOCATIONS"},
        Case{33, "GET"}, Case{55, "MAGIC_WORD"}, Case{56, "DUMMY_VERB1"}, Case{57, "DUMMY_VERB26"},
        Case{58, "DUMMY_VERB2"}, Case{104, "DUMMY_VERB25"}, Case{105, "DUMMY_VERB50"}})
    EXPECT_EQ(g.VerbNames[c.index], c.name) << c.index;
  for (const StoredLine& synonyms : g.VerbSynonyms) EXPECT_EQ(synonyms, "none");
}

}  // namespace
}  // namespace plove
