// A game saved by one run of plove and restored by another: the save file
// holds, line by line, the state the moves left, and a later run takes it
// back at the death prompt, also when the file has DOS line ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace plove {
namespace {

using ::testing::HasSubstr;
using testing::TempDir;

// The Hall (2) leads north to the Vault (3), where a hostile dog waits, and
// down to the deadly Pit (4); the cat follows the player.
// WAIT sets flag 7, variable 3 to -12, starts counter 4, adds 5 points and
// opens the way up from the room the player is in to the Pit.
constexpr const char* kGame = R"(game: VAULT
header: {start_room: 2, treasure_room: 3, max_score: 50, hour: 9, minute: 30, pm: true}
messages:
  1: The wall is solid.
rooms:
  2:
    name: Hall
    description: A bare hall.
    exits: {north: 3, west: 1001, down: 4}
  3:
    name: Vault
    description: A cold vault.
    exits: {south: 2}
  4:
    name: Pit
    description: You fall onto spikes.
    kills_player: true
nouns:
  200: {name: LAMP, short: A brass lamp., location: 2, movable: true, light_source: true}
  201: {name: BOX, short: A wooden box., location: 2, movable: true, openable: true, size: 50}
  202: {name: COIN, short: A gold coin., location: 201, movable: true, points: 5}
  203: {name: GUN, short: A small gun., location: 3, movable: true, can_shoot: true, shots: 3}
  204: {name: HAT, short: A felt hat., location: 3, movable: true, wearable: true}
creatures:
  300: {name: CAT, short: A grey cat is here., location: 2, gender: 1, follows_player: true}
  301:
    name: DOG
    short: A big dog growls.
    location: 3
    gender: 2
    hostile: true
    anger_limit: 9
    attack_after_turns: 20
commands:
  - verb: WAIT
    tokens: [before_verb, set_flag 7, set_variable 3 -12, start_counter 4, add_score 5,
             change_passage 9 4]
)";

// Ten turns, then SAVE (which gives its turn back).
constexpr const char* kFirstRun =
    "get lamp\nlight lamp\nopen box\nget coin\nnorth\nwait\nget gun\nfire gun at dog\n"
    "wear hat\nbrief\nsave\none\nquit\ny\n";

// What those moves leave, in the order of the save file.
std::vector<std::string> StateAfterFirstRun() {
  std::vector<std::string> l = {
      "VAULT.DAT",
      "5",     // records in the description file: an empty first one and four lines
      "10",    // turns
      "1",     // status layout
      "9",     // hour
      "40",    // minutes: one a turn from 9:30
      "TRUE",  // afternoon
      "FALSE",     "0",
      "1",   // this save
      "0",   // restores
      "5",   // bonus score
      "3",   // treasure room
      "50",  // possible score
      "1",
      "3",  // carried: lamp, coin, gun
      "1",  // worn: hat
      "brief",
      "3",  // in the Vault
  };
  for (int f = 0; f < 256; ++f) l.push_back(f == 7 ? "TRUE" : "FALSE");
  // Counter 4 started at 1 during WAIT and grew at the end of it and of
  // the four turns after it; SAVE writes before its own turn's step.
  for (int c = 0; c < 26; ++c) l.push_back(c == 4 ? "6" : "0");
  for (int v = 0; v < 26; ++v) l.push_back(v == 3 ? "-12" : "0");
  auto room = [&](const char* visited, const char* contents, std::vector<const char*> exits) {
    l.push_back(visited);
    l.push_back(contents);
    for (const char* e : exits) l.push_back(e);
  };
  room("has", "1", {"3", "0", "0", "1001", "0", "0", "0", "0", "0", "4", "0", "0"});  // the box
  room("has", "0", {"0", "2", "0", "0", "0", "0", "0", "0", "4", "0", "0", "0"});
  room("has not", "0", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "3", "0", "0"});  // way back
  auto noun = [&](std::vector<const char*> values) {
    for (const char* v : values) l.push_back(v);
  };
  noun({"closed", "on", "unlocked", "cant_shoot", "0", "1", "0", "none"});      // lamp, lit
  noun({"open", "off", "unlocked", "cant_shoot", "0", "2", "0", "none"});       // box, emptied
  noun({"closed", "off", "unlocked", "cant_shoot", "0", "1", "0", "none"});     // coin
  noun({"closed", "off", "unlocked", "can_shoot", "2", "1", "0", "none"});      // gun, one shot
  noun({"closed", "off", "unlocked", "cant_shoot", "0", "1000", "0", "none"});  // hat, worn
  for (const char* v : {"3", "0", "0", "0", "TRUE"}) l.push_back(v);            // the cat, along
  // The dog, shot at once, has had the player with it since turn 5.
  for (const char* v : {"3", "0", "1", "6", "FALSE"}) l.push_back(v);
  return l;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class SaveAcrossRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("vault.yaml", kGame);
    ASSERT_EQ(Shell(Quoted(PLOVE_PACK) + " vault.yaml . > pack.log 2>&1"), 0)
        << dir.Read("pack.log");
  }
  int Shell(const std::string& command) const {
    int status = std::system(("cd " + Quoted(dir.Path()) + " && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Plays one whole run of plove on this input; returns what it printed.
  std::string Play(const std::string& input) {
    dir.Write("input.txt", input);
    EXPECT_EQ(Shell(Quoted(PLOVE_BINARY) + " --plain --seed 1 VAULT < input.txt > output.txt"), 0);
    return dir.Read("output.txt");
  }
  TempDir dir;
};

TEST_F(SaveAcrossRunsTest, SaveFileHoldsTheStateAndALaterRunRestoresItAtDeath) {
  Play(kFirstRun);
  const std::vector<std::string> expected = StateAfterFirstRun();
  const std::vector<std::string> saved = SplitLines(dir.Read("ONE.SAV"));
  ASSERT_EQ(saved.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(saved[i], expected[i]) << "line " << i + 1;

  // The next run finds the file as a DOS machine would have written it.
  std::string dos;
  for (const std::string& line : saved) dos += line + "\r\n";
  dir.Write("ONE.SAV", dos);
  std::string out = Play("down\nRESTORE\none\nsave\ntwo\ninventory\nquit\ny\n");
  EXPECT_THAT(out, HasSubstr("*** You have died ***"));
  EXPECT_THAT(out, HasSubstr("Do you want to RESTART, RESTORE, UNDO or QUIT? RESTORE\n"
                             "Saved files on this disk:  ONE \n \n"
                             "Enter save game file name. Default is VAULT: one\nVault\n"));
  EXPECT_THAT(out, HasSubstr("Your score is "));
  EXPECT_THAT(out, HasSubstr(" in 11 turn(s)."));  // the ten restored and INVENTORY

  // Saved again at once, the game holds what it read; only the counts of
  // saves and restores have grown.
  std::vector<std::string> again = expected;
  again[9] = '2';
  again[10] = '1';
  const std::vector<std::string> resaved = SplitLines(dir.Read("TWO.SAV"));
  ASSERT_EQ(resaved.size(), again.size());
  for (std::size_t i = 0; i < again.size(); ++i)
    EXPECT_EQ(resaved[i], again[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace plove
