/*
 * Checks saving and restoring through real files in a temporary directory. SetUp builds a small
 * world and puts it in a played state; Save and Restore queue the typed file name and then run the
 * command, and the file is compared with the lines of ExpectedSaveLines. Tests of restoring first
 * call Scramble, so that a value which was not read shows up, and tests of refusals compare a
 * Fingerprint taken before and after. BuildWorld, SetPlayedState and ExpectedSaveLines describe
 * the same state and have to be changed together.
 */
#include "verbs/saving.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;
using ::testing::HasSubstr;
using testing::TempDir;

// Two rooms, a lamp, a gun and a troll, in a state that differs from the
// defaults in every saved value.
void BuildWorld(Game& g, const TempDir& dir) {
  g.GameName = "TEST";
  g.SaveDir = dir.Path();
  // An ASSERT leaves only the function it stands in, so a failure here ends BuildWorld but the
  // caller goes on.
  ASSERT_TRUE(g.DescrFile.Open(dir.File("TEST.D$$"), kTextLineSize));
  g.MaxRoom = 3;
  g.MaxNoun = 201;
  g.MaxCreature = 300;
  g.Rooms.Unjournaled()[2].Name = "Hall";
  g.Rooms.Unjournaled()[3].Name = "Attic";
  // Nouns are stored from number 200 and creatures from 300, so index 0 is noun 200 and MaxNoun
  // 201 covers two nouns. Rooms are indexed by their own number, starting at 2 here.
  g.Nouns.Unjournaled()[0].Name = "LAMP";
  g.Nouns.Unjournaled()[1].Name = "GUN";
  g.Creatures.Unjournaled()[0].Name = "TROLL";
  // The expected file has the word none as the lamp's position, so the records must hold it before
  // anything is saved.
  for (NounRecord& n : g.Nouns.Unjournaled()) n.Position = "none";
}

void SetPlayedState(Game& g) {
  g.TurnCount = 10;
  // The minutes a SAVE takes back: Minute 30 becomes 28 in the game and in the file.
  g.LastTimeStep = 2;
  g.Minute = 30;
  g.StatusMode = 2;
  g.Hour = 11;
  g.IsPM = true;
  g.Clock24 = false;
  g.MaxMinutesPerTurn = 4;
  g.RestoreCount = 3;
  g.BonusScore = 15;
  g.TreasureRoom = 3;
  g.MaxScore = 100;
  g.SpareValue = 1;
  g.CarriedCount = 1;
  g.Verbose = false;
  g.PlayerRoom = 2;
  // Entries at the ends of the tables are used, here the last flag and below the last counter and
  // the first variable, so a loop that starts or stops one off is noticed.
  g.Flags[5] = g.Flags[255] = true;
  g.Counters[25] = 7;
  g.Variables[0] = -12;
  RoomRecord& hall = g.Rooms.Unjournaled()[2];
  hall.Visited = true;
  hall.ContentsCount = 1;
  hall.Exits[0] = 3;
  // Far above MaxRoom, yet it must be saved and restored unchanged like any other exit value.
  hall.Exits[11] = 1005;
  g.Rooms.Unjournaled()[3].Exits[1] = 2;
  NounRecord& lamp = g.Nouns.Unjournaled()[0];
  lamp.On = true;
  lamp.Location = 1;
  NounRecord& gun = g.Nouns.Unjournaled()[1];
  gun.Open = gun.Locked = gun.CanShoot = true;
  gun.Shots = 6;
  gun.Location = 2;
  // A position with blanks in it shows that a value takes its whole line and is not cut at the
  // first blank.
  gun.Position = "under the bed";
  CreatureRecord& troll = g.Creatures.Unjournaled()[0];
  troll.Location = 3;
  troll.Anger = 2;
  troll.HostileTurns = 1;
  troll.FollowsPlayer = true;
}

// The file as it should be after one SAVE of the played state, one value on each line. Turn 9,
// minute 28 and a save count of 1 are the values after the SAVE has taken its own turn back and
// counted itself. Tests refer to lines by index from 0, so a new value shifts the indexes they
// use.
std::vector<std::string> ExpectedSaveLines() {
  std::vector<std::string> l = {"TEST.DAT", "5",  "9", "2",   "11", "28", "TRUE", "FALSE", "4", "1",
                                "3",        "15", "3", "100", "1",  "1",  "0",    "brief", "2"};
  for (int f = 0; f < 256; ++f) l.push_back(f == 5 || f == 255 ? "TRUE" : "FALSE");
  for (int c = 0; c < 26; ++c) l.push_back(c == 25 ? "7" : "0");
  for (int v = 0; v < 26; ++v) l.push_back(v == 0 ? "-12" : "0");
  // Fourteen values for each room: visited or not, the contents count and twelve exits.
  for (const char* s :
       {"has",     "1", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1005",
        "has not", "0", "0", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})
    l.push_back(s);
  // Eight values for each noun: four states as words, then shots, location, contents count and
  // position.
  for (const char* s : {"closed", "on", "unlocked", "cant_shoot", "0", "1", "0", "none", "open",
                        "off", "locked", "can_shoot", "6", "2", "0", "under the bed"})
    l.push_back(s);
  for (const char* s : {"3", "0", "2", "1", "TRUE"}) l.push_back(s);
  return l;
}

std::string Joined(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

class SavesTest : public GameFixture {
 protected:
  void SetUp() override {
    // Written before BuildWorld opens it. Its five records are the 5 on the second line of the
    // save file, which a restore compares to see whether the game's file has changed.
    dir.Write("TEST.D$$", std::string(5 * kTextLineSize, '\0'));
    BuildWorld(g, dir);
    SetPlayedState(g);
  }
  void Save(std::string_view answer) {
    // The answer has to be waiting before the command runs, because the command reads it as soon
    // as it asks.
    screen.TypeLine(answer);
    SaveGame(g);
  }
  bool Restore(std::string_view answer) {
    screen.TypeLine(answer);
    return RestoreGame(g);
  }
  // The values a refused restore must leave alone, in one text.
  std::string Fingerprint() {
    std::string s;
    for (int v :
         {int(g.TurnCount), int(g.Minute), int(g.PlayerRoom), int(g.PlayerDead),
          int(g.RestoreCount), int(g.Variables[0]), int(g.Flags[5]), int(g.Rooms[3].Visited),
          int(g.Rooms[2].Exits[0]), int(g.Nouns[1].Location), int(g.Nouns[1].Shots),
          int(g.Creatures[0].Anger), int(g.Creatures[0].HostileTurns)})
      s += std::to_string(v) + ",";
    return s + g.Nouns[1].Position.str();
  }
  // A state unlike the saved one, so that any value read shows.
  void Scramble() {
    g.TurnCount = 50;
    g.Minute = 3;
    g.PlayerRoom = 3;
    g.PlayerDead = true;
    g.Variables[0] = 99;
    g.Flags[5] = false;
    g.Rooms.Unjournaled()[3].Visited = true;
    g.Rooms.Unjournaled()[2].Exits[0] = 0;
    g.Nouns.Unjournaled()[1].Location = 0;
    g.Nouns.Unjournaled()[1].Shots = 1;
    g.Nouns.Unjournaled()[1].Position = "none";
    g.Creatures.Unjournaled()[0].Anger = 0;
    g.Creatures.Unjournaled()[0].HostileTurns = 0;
  }
  TempDir dir;
};

TEST_F(SavesTest, SaveWritesEveryLineAndGivesTheTurnBack) {
  // The name is put in capitals and its extension replaced by .SAV.
  Save("mygame.xyz");
  EXPECT_THAT(Output(), HasSubstr("Enter save game file name. Default is TEST: "));
  EXPECT_EQ(dir.Read("MYGAME.SAV"), Joined(ExpectedSaveLines()));
  EXPECT_EQ(g.TurnCount, 9);
  EXPECT_EQ(g.Minute, 28);
  EXPECT_EQ(g.SaveCount, 1);
  EXPECT_FALSE(dir.Exists("MYGAME.XYZ"));
}

TEST_F(SavesTest, RestoreIntoAFreshGame) {
  // An empty answer takes the default, which is the game's name.
  Save("");
  EXPECT_THAT(Output(), HasSubstr("Saved."));
  ASSERT_TRUE(dir.Exists("TEST.SAV"));
  // A second game on the same screen and directory, so nothing of the played state can be left
  // over in memory and what matches must have come from the file.
  Game fresh;
  fresh.Io = &screen;
  BuildWorld(fresh, dir);
  // Set against the expected result, so that the restore has to clear it.
  fresh.PlayerDead = true;
  fresh.LastTimeStep = 9;
  screen.TypeLine("");
  ASSERT_TRUE(RestoreGame(fresh));
  EXPECT_THAT(Output(), HasSubstr("Saved files on this disk:  TEST \n"));
  EXPECT_FALSE(fresh.PlayerDead);
  EXPECT_EQ(fresh.LastTimeStep, 9);  // not saved, so left alone
  EXPECT_EQ(fresh.TurnCount, 9);
  EXPECT_EQ(fresh.StatusMode, 2);
  EXPECT_EQ(fresh.Hour, 11);
  EXPECT_EQ(fresh.Minute, 28);
  EXPECT_TRUE(fresh.IsPM);
  EXPECT_FALSE(fresh.Clock24);
  EXPECT_EQ(fresh.MaxMinutesPerTurn, 4);
  EXPECT_EQ(fresh.SaveCount, 1);
  // The file holds 3, and the restore counts itself on top of that.
  EXPECT_EQ(fresh.RestoreCount, 4);
  EXPECT_EQ(fresh.BonusScore, 15);
  EXPECT_EQ(fresh.TreasureRoom, 3);
  EXPECT_EQ(fresh.MaxScore, 100);
  EXPECT_EQ(fresh.CarriedCount, 1);
  EXPECT_FALSE(fresh.Verbose);
  EXPECT_EQ(fresh.PlayerRoom, 2);
  // Compared with the saved game rather than with literals: whole tables are checked, including
  // entries nobody set.
  EXPECT_EQ(fresh.Flags, g.Flags);
  EXPECT_EQ(fresh.Counters, g.Counters);
  EXPECT_EQ(fresh.Variables[0], -12);
  for (int r = 2; r <= 3; ++r) {
    EXPECT_EQ(fresh.Rooms[r].Visited, g.Rooms[r].Visited) << r;
    EXPECT_EQ(fresh.Rooms[r].ContentsCount, g.Rooms[r].ContentsCount) << r;
    EXPECT_EQ(fresh.Rooms[r].Exits, g.Rooms[r].Exits) << r;
  }
  for (int n = 0; n < 2; ++n) {
    const NounRecord &a = fresh.Nouns[n], &b = g.Nouns[n];
    EXPECT_EQ(std::tie(a.Open, a.On, a.Locked, a.CanShoot, a.Shots, a.Location, a.ContentsCount),
              std::tie(b.Open, b.On, b.Locked, b.CanShoot, b.Shots, b.Location, b.ContentsCount))
        << n;
    EXPECT_EQ(a.Position, b.Position) << n;
  }
  const CreatureRecord &a = fresh.Creatures[0], &b = g.Creatures[0];
  EXPECT_EQ(std::tie(a.Location, a.ContentsCount, a.Anger, a.HostileTurns, a.FollowsPlayer),
            std::tie(b.Location, b.ContentsCount, b.Anger, b.HostileTurns, b.FollowsPlayer));
  EXPECT_EQ(fresh.LastDescribedRoom, 2);  // the room was described
}

// The lower-case file is found under the name DOS. Line ends of CR and LF and a closing 0x1A byte
// are accepted.
TEST_F(SavesTest, RestoreReadsFilesMadeElsewhere) {
  std::vector<std::string> lines = ExpectedSaveLines();
  lines[3] = "  2";       // a number with leading blanks
  // Words are compared with their case, so the capitals make this false although the word is the
  // right one.
  lines[17] = "VERBOSE";  // anything but the first word of the pair is false
  lines.back() = "yes";
  dir.Write("dos.sav", Joined(lines, "\r\n") + "\x1A");
  Scramble();
  ASSERT_TRUE(Restore("DOS"));
  EXPECT_EQ(g.StatusMode, 2);
  EXPECT_FALSE(g.Verbose);
  EXPECT_FALSE(g.Creatures[0].FollowsPlayer);
  EXPECT_EQ(g.Nouns[1].Position, "under the bed");
  EXPECT_EQ(g.Variables[0], -12);
}

// Extra carriage returns at a line end are part of it: the text read is
// one that saves and restores again as it is.
TEST_F(SavesTest, CarriageReturnsBeforeTheLineEndAreNotPartOfTheValue) {
  dir.Write("dos.sav", Joined(ExpectedSaveLines(), "\r\r\n"));
  Scramble();
  ASSERT_TRUE(Restore("DOS"));
  EXPECT_EQ(g.Nouns[1].Position, "under the bed");
  // Saved again and read back, so a carriage return kept by the first restore would show here.
  Save("AGAIN");
  Scramble();
  ASSERT_TRUE(Restore("AGAIN"));
  EXPECT_EQ(g.Nouns[1].Position, "under the bed");
}

// The same for carriage returns that the cut of a long line at 22
// characters brings to the end of a value.
TEST_F(SavesTest, CarriageReturnsAtTheCutOfALongLineAreNotPartOfTheValue) {
  std::vector<std::string> lines = ExpectedSaveLines();
  auto position = std::find(lines.begin(), lines.end(), "under the bed");
  ASSERT_NE(position, lines.end());
  // In the first text the cut falls within the run of carriage returns, so what is left ends in
  // them. The second starts with more than 22, so nothing but carriage returns is left and the
  // value may become empty.
  for (const char* text : {"under\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\rthe bed",
                           "\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\rnone"}) {
    *position = text;
    dir.Write("CUT.SAV", Joined(lines));
    Scramble();
    ASSERT_TRUE(Restore("CUT"));
    std::string read = g.Nouns[1].Position.str();
    // What was read must be an unchanged beginning of the text; an empty value passes as well.
    EXPECT_EQ(read, std::string(text).substr(0, read.size())) << text;
    EXPECT_TRUE(read.empty() || read.back() != '\r') << text;
    Save("AGAIN");
    // Without this the second restore could do nothing and the check would still pass.
    g.Nouns.Unjournaled()[1].Position = "scrambled";
    ASSERT_TRUE(Restore("AGAIN"));
    EXPECT_EQ(g.Nouns[1].Position.str(), read) << text;
  }
}

TEST_F(SavesTest, NamesAndExtensions) {
  // Keeps one .SAV file in the directory. Once CASTLE.SAV is renamed there would be none left to
  // list, and RESTORE would stop before asking for a name.
  Save("OTHER");
  Save("CASTLE.OLD");  // cut at the dot
  ASSERT_TRUE(dir.Exists("CASTLE.SAV"));
  std::filesystem::rename(dir.File("CASTLE.SAV"), dir.File("CASTLE.OLD"));
  EXPECT_TRUE(Restore("CASTLE.OLD"));  // an explicit extension is kept
  EXPECT_FALSE(Restore("CASTLE"));
  EXPECT_THAT(Output(), HasSubstr("File not found, can't restore CASTLE.SAV."));
  // The longest name that leaves room for ".SAV" is listed and found again.
  const std::string longest(76, 'L');
  Save(longest);
  EXPECT_THAT(Output(), HasSubstr("Saved.\n"));
  EXPECT_TRUE(Restore(longest));
  EXPECT_THAT(Output(), HasSubstr(longest + " \n"));  // in the list
}

TEST_F(SavesTest, CountsOfSavesAndRestores) {
  Save("A");
  Save("B");
  EXPECT_EQ(dir.Read("A.SAV"), Joined(ExpectedSaveLines()));
  std::vector<std::string> second = ExpectedSaveLines();
  second[2] = "8";  // each SAVE gives its turn back
  second[5] = "26";
  second[9] = "2";
  EXPECT_EQ(dir.Read("B.SAV"), Joined(second));
  // Both counts come from the file: A holds 3 restores and 1 save, so restoring it gives 4 and 1
  // however often it is done, and the save into B is forgotten.
  Restore("A");
  EXPECT_EQ(g.RestoreCount, 4);
  Restore("A");
  EXPECT_EQ(g.RestoreCount, 4);
  EXPECT_EQ(g.SaveCount, 1);
}

TEST_F(SavesTest, RefusedRestoresLeaveTheGameAlone) {
  struct Case {
    const char* what;
    int line;  // the save file line to change, -1 to drop the last, -2 for an empty file
    const char* text;
    const char* answer;
    std::string message;
    int secondLine = -1;  // a second line to change, to "6"
  };
  const Case cases[] = {
      {"other game", 0, "OTHER.DAT", "MYGAME", "Saved from game \"OTHER.DAT\" - can't restore."},
      {"other game first", 0, "OTHER.DAT", "MYGAME",
       "Saved from game \"OTHER.DAT\" - can't restore.", 1},
      {"long name", 0, "ANOTHER_GAME_WITH_A_LONG.DAT", "MYGAME",
       "Saved from game \"ANOTHER_GAME_WITH_A_LO\" - can't restore."},
      {"no game's name", 0, "\x01\x7f junk \xff", "MYGAME",
       "Save file MYGAME.SAV is damaged - can't restore."},
      {"name without .DAT", 0, "MYGAME", "MYGAME",
       "Save file MYGAME.SAV is damaged - can't restore."},
      {"changed", 1, "6", "MYGAME", "File changed since this game was saved - can't restore."},
      {"missing", 0, "TEST.DAT", "NOPE", "File not found, can't restore NOPE.SAV."},
      {"up", 0, "TEST.DAT", "../MYGAME",
       "Save file names cannot contain a directory - can't restore."},
      {"subdir", 0, "TEST.DAT", "SUB/MYGAME",
       "Save file names cannot contain a directory - can't restore."},
      {"short", -1, "", "MYGAME", "Save file MYGAME.SAV is damaged - can't restore."},
      {"empty", -2, "", "MYGAME", "Save file MYGAME.SAV is damaged - can't restore."},
      {"count", 1, "many", "MYGAME", "Save file MYGAME.SAV is damaged - can't restore."},
      {"word", 374, "abc", "MYGAME", "Save file MYGAME.SAV is damaged - can't restore."},
      {"range", 374, "40000", "MYGAME", "Save file MYGAME.SAV is damaged - can't restore."},
  };
  Save("MYGAME");
  const std::string good = dir.Read("MYGAME.SAV");
  ASSERT_EQ(ExpectedSaveLines()[374], "1");  // the troll's HostileTurns, the last number
  std::filesystem::create_directory(dir.File("SUB"));
  for (const Case& c : cases) {
    std::vector<std::string> lines = ExpectedSaveLines();
    if (c.line >= 0) lines[c.line] = c.text;
    if (c.secondLine >= 0) lines[c.secondLine] = "6";
    if (c.line == -1) lines.pop_back();
    if (c.line == -2) lines.clear();
    dir.Write("MYGAME.SAV", Joined(lines));
    // A good file is really there, so the refusal must come from the directory in the name and not
    // from a missing file.
    dir.Write("SUB/MYGAME.SAV", good);
    Scramble();
    const std::string before = Fingerprint();
    Output();
    EXPECT_FALSE(Restore(c.answer)) << c.what;
    EXPECT_THAT(Output(), HasSubstr(c.message + "\n")) << c.what;
    EXPECT_EQ(Fingerprint(), before) << c.what;
  }
}

TEST_F(SavesTest, NothingToListAsksNoQuestion) {
  screen.TypeLine("TEST");
  EXPECT_FALSE(RestoreGame(g));
  EXPECT_EQ(Output(), "No saved files on this disk.\n");
  // The four letters and the Enter key are still waiting, so no question consumed them.
  EXPECT_EQ(screen.KeysLeft(), 5u);
}

TEST_F(SavesTest, ListsAtMost31SaveFiles) {
  for (int i = 0; i < 40; ++i) dir.Write('S' + std::to_string(10 + i) + ".SAV", "");
  // Has another extension and must not be counted or listed.
  dir.Write("NOTE.TXT", "");
  EXPECT_TRUE(ListSaveFiles(g));
  std::string out = Output();
  EXPECT_EQ(out.rfind("Saved files on this disk:  S", 0), 0u) << out;
  std::regex name("S[0-9][0-9]");
  // The empty braces are the end iterator, so the distance is the number of names found.
  EXPECT_EQ(std::distance(std::sregex_iterator(out.begin(), out.end(), name), {}), 31);
  EXPECT_THAT(out, ::testing::EndsWith("\n \n"));  // the blank line after the list
}

TEST_F(SavesTest, LongNamesCutTheListAtTheCapacityOfTheOutputLine) {
  for (int i = 0; i < 40; ++i) dir.Write("SAVEGA" + std::to_string(10 + i) + ".SAV", "");
  EXPECT_TRUE(ListSaveFiles(g));
  std::string out = Output();
  // 26 characters of heading, then 25 whole names of 9 and the start of a 26th:
  // the closing backslash is lost, so highlighting stays on.
  std::regex name("SAVEGA[0-9][0-9]");
  // 26 + 25 * 9 = 251, which leaves 4 of the line's 255 characters for " SAV".
  EXPECT_EQ(std::distance(std::sregex_iterator(out.begin(), out.end(), name), {}), 25) << out;
  EXPECT_THAT(out, ::testing::EndsWith(" SAV\n \n")) << out;
  EXPECT_TRUE(g.HighlightOn);
}

// A SAVE that works would make this turn 9 and minute 28; one that fails must not take the turn
// back or count itself.
TEST_F(SavesTest, TooLittleFreeSpaceSavesNothingAndKeepsTheTurn) {
  g.SaveDir = "/proc";  // a file system with no free blocks
  Save("MYGAME");
  EXPECT_THAT(Output(), HasSubstr("Insufficient space on disk - game not saved.\n"));
  EXPECT_EQ(g.TurnCount, 10);
  EXPECT_EQ(g.Minute, 30);
  EXPECT_EQ(g.SaveCount, 0);
}

TEST_F(SavesTest, RefusedSavesLeaveTheOldFileAndTheGame) {
  dir.Write("MYGAME.SAV", "old");
  struct Case {
    const char* answer;
    const char* message;
  };
  std::filesystem::create_directory(dir.File("BUSY.SAV"));  // cannot be replaced
  const std::string tooLong(77, 'L'), lineLong(80, 'L');    // no room left for ".SAV"
  for (Case c : {Case{"../MYGAME", "Save file names cannot contain a directory - game not saved."},
                 Case{"X/MYGAME", "Save file names cannot contain a directory - game not saved."},
                 Case{"BUSY", "Error writing save file - game not saved."},
                 // names RESTORE could never list or find
                 Case{".hidden", "Error writing save file - game not saved."},
                 Case{".SAV", "Error writing save file - game not saved."},
                 Case{tooLong.c_str(), "Error writing save file - game not saved."},
                 Case{lineLong.c_str(), "Error writing save file - game not saved."}}) {
    Output();
    Save(c.answer);
    EXPECT_THAT(Output(), HasSubstr(std::string(c.message) + "\n")) << c.answer;
    EXPECT_EQ(g.TurnCount, 10) << c.answer;
    EXPECT_EQ(g.Minute, 30) << c.answer;
    EXPECT_EQ(g.SaveCount, 0) << c.answer;
  }
  EXPECT_EQ(dir.Read("MYGAME.SAV"), "old");
  // The description file, MYGAME.SAV and the directory BUSY.SAV: a failed save leaves no partial
  // or temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3);
}

TEST_F(SavesTest, RestoreFromFileAsksNothing) {
  Save("START");
  Scramble();
  // Discards what SAVE printed, so the check below sees the output of the restore alone.
  Output();
  EXPECT_TRUE(RestoreFromFile(g, "START"));
  EXPECT_EQ(g.Variables[0], -12);
  EXPECT_THAT(Output(), ::testing::Not(HasSubstr("Saved files")));
  EXPECT_FALSE(RestoreFromFile(g, "GONE"));
  EXPECT_EQ(Output(), "File not found, can't restore GONE.SAV.\n");
  std::filesystem::create_directory(dir.File("SUB"));
  std::filesystem::copy_file(dir.File("START.SAV"), dir.File("SUB/START.SAV"));
  // Both kinds of slash count as a directory separator. START.SAV exists in SUB, so a missing file
  // is not the reason for the refusal.
  for (const char* name : {"SUB/START", "SUB\\START", "../START"}) {
    EXPECT_FALSE(RestoreFromFile(g, name)) << name;
    EXPECT_EQ(Output(), "Save file names cannot contain a directory - can't restore.\n") << name;
  }
}

class UndoCommandTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoom(2, "Hall");
    Start(2);
  }
};

// Undo without a snapshot must not revive the player or take back a turn. The values are set to a
// dead player and turn 4 so that a partial undo would show.
TEST_F(UndoCommandTest, WithoutSnapshotNothingChanges) {
  g.PlayerDead = true;
  g.TurnCount = 4;
  UndoLastCommand(g);
  EXPECT_EQ(Output(), "No undo information is available.\n \n");
  EXPECT_TRUE(g.PlayerDead);
  EXPECT_EQ(g.TurnCount, 4);
}

}  // namespace
}  // namespace plove
