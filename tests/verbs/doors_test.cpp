// OPEN, CLOSE, LOCK and UNLOCK, and the answers about the room's doors.
#include "verbs/doors.h"

#include <gtest/gtest.h>

#include "database/text.h"
#include "verbs/handler_fixture.h"

namespace plove::testing {
namespace {

constexpr int kHall = 2, kYard = 3;
constexpr int kChest = 200, kKey = 201, kCoin = 202;

// The chest starts closed and locked, and the player carries both its key and a coin that does not
// fit. Tests add their own nouns first and then call Start, which puts the player in the hall.
class DoorsTest : public HandlerFixture {
 protected:
  DoorsTest() {
    AddRoom(kHall, "Hall");
    AddRoom(kYard, "Yard");
    NounRecord& chest = AddNoun(kChest, "CHEST", kHall);
    chest.Adjective = "OAK";
    chest.Openable = chest.Lockable = chest.Locked = true;
    chest.KeyNoun = kKey;
    AddNoun(kKey, "KEY", LOC_CARRIED).Movable = true;
    AddNoun(kCoin, "COIN", LOC_CARRIED).Movable = true;
  }
  // Goes through EditNoun at each use, so a test can both read the chest and change it between
  // commands.
  NounRecord& chest() { return g.EditNoun(kChest); }
  // Runs one of the four verbs as the dispatcher calls it.
  std::string Do(std::string_view verb, std::string_view noun, std::string_view prep = "",
                 std::string_view object = "") {
    // Parse also drops the cached word index and places, so nouns a test has just moved are found
    // where they are now. It resets outcome to Done as well; OPEN and CLOSE report no outcome, so
    // after them it stays Done.
    Parse(verb, LowerWord(verb).view(), noun, prep, object);
    return Say([&] {
      if (verb == "OPEN") OpenObject(g, noun, prep, object);
      if (verb == "CLOSE") CloseObject(g, noun);
      if (verb == "LOCK") outcome = LockObject(g, noun, prep, object);
      if (verb == "UNLOCK") outcome = UnlockObject(g, noun, prep, object);
    });
  }
};

// With the door noun away in the yard, the replies depend on the room's LockedDoor flag alone.
// DOOR and DOORS are treated alike, and none of these answers drops the rest of the line. The key
// is given so that LOCK and UNLOCK have a tool and cannot stop at asking for one.
TEST_F(DoorsTest, DoorAnswersWhenNoDoorNounIsHere) {
  AddNoun(203, "DOOR", kYard);
  Start(kHall);
  struct Case {
    std::string_view verb, word, ifLocked, ifNot;
  } cases[] = {
      {"OPEN", "DOOR", "You try your best, but the door won't open.\n",
       "Open what door? There isn't any closed door here.\n"},
      {"CLOSE", "DOORS", "The door is already closed.\n",
       "None of the doors here seem to be closable.\n"},
      {"LOCK", "DOOR", "The door is already locked.\n", "You can't lock these doors.\n"},
      {"UNLOCK", "DOORS", "Nice try, but you can't seem to unlock the door.\n",
       "All the doors here are already open.\n"},
  };
  for (const Case& c : cases) {
    g.EditRoom(kHall).LockedDoor = true;
    EXPECT_EQ(Do(c.verb, c.word, "WITH", "KEY"), c.ifLocked) << c.verb;
    g.EditRoom(kHall).LockedDoor = false;
    EXPECT_EQ(Do(c.verb, c.word, "WITH", "KEY"), c.ifNot) << c.verb;
    EXPECT_EQ(outcome, VerbOutcome::Done);
  }
  // A door noun lying here is handled as a noun.
  g.EditNoun(203).Location = kHall;
  EXPECT_EQ(Do("OPEN", "DOOR"), "There doesn't seem to be any way to open the door.\n");
}

// Each case passes the checks before its own and fails at the next: preposition, noun here, object
// here, openable, already open, locked, right key. Replies are compared to the letter, including
// the double blank in "The  jar", which is where an adjective would stand, as in "the oak chest".
TEST_F(DoorsTest, OpenRefusalsInTheirOrder) {
  AddNoun(203, "STATUE", kHall);
  AddNoun(204, "GEM", kYard);
  NounRecord& boxes = AddNoun(205, "BOXES", kHall);
  // KeyNoun is left unset. An empty object after WITH must not count as matching a noun that has
  // no key, or BOXES would open for nothing.
  boxes.Plural = boxes.Openable = boxes.Locked = true;
  NounRecord& jar = AddNoun(206, "JAR", kHall);
  jar.Openable = jar.Open = true;
  Start(kHall);
  struct Case {
    std::string_view noun, prep, object, reply;
  } cases[] = {
      {"CHEST", "ON", "KEY", "I'm not sure what you mean by that.\n"},
      {"GEM", "", "", "There is no  gem here.\n"},
      {"CHEST", "WITH", "GEM", "There is no gem here.\n"},
      {"STATUE", "", "", "There doesn't seem to be any way to open the statue.\n"},
      {"JAR", "", "", "The  jar is already open.\n"},
      {"CHEST", "", "", "You need to unlock it first.\n"},
      {"BOXES", "WITH", "", "You need to unlock them first.\n"},  // no key: no way in
      {"BOXES", "", "", "You need to unlock them first.\n"},
      {"CHEST", "WITH", "COIN", "You can't open the chest with the coin.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Do("OPEN", c.noun, c.prep, c.object), c.reply) << c.noun << " " << c.object;
  }
  // No refusal may change the chest, not even the one with the wrong key.
  EXPECT_TRUE(chest().Locked);
  EXPECT_FALSE(chest().Open);
}

// The two verbs differ in what they ask of the key: UNLOCK wants it carried, while OPEN only needs
// it to be here. OPEN with the key does both steps at once, clearing Locked and setting Open.
TEST_F(DoorsTest, OpenWithTheKeyOnTheFloorUnlocksAndOpens) {
  g.EditNoun(kKey).Location = kHall;
  Start(kHall);
  EXPECT_EQ(Do("UNLOCK", "CHEST", "WITH", "KEY"), "You aren't carrying the key.\n");
  EXPECT_TRUE(chest().Locked);
  EXPECT_EQ(Do("OPEN", "CHEST", "WITH", "KEY"), "You have opened the oak chest with the key.\n");
  EXPECT_FALSE(chest().Locked);
  EXPECT_TRUE(chest().Open);
  // Closed by hand but still unlocked, so a plain OPEN without a key now succeeds.
  chest().Open = false;
  EXPECT_EQ(Do("OPEN", "CHEST"), "The oak chest is now open.\n");
  EXPECT_TRUE(chest().Open);
}

// Only a missing tool drops the rest of the line; the other refusals leave the outcome at
// something else. A preposition other than WITH counts as no tool, even if the key is named after
// it.
TEST_F(DoorsTest, UnlockAndLockRefusals) {
  NounRecord& box = AddNoun(203, "BOX", kHall);
  box.Openable = true;
  AddNoun(204, "GEM", kYard);
  // Worn is not the same as carried, so the scarf is refused as a tool. That check comes before
  // the lock's state, since the chest is already locked when LOCK is tried with it.
  NounRecord& scarf = AddNoun(205, "SCARF", LOC_WORN);
  scarf.Movable = true;
  Start(kHall);
  struct Case {
    std::string_view verb, noun, prep, object, reply;
    bool failed;
  } cases[] = {
      {"UNLOCK", "CHEST", "", "", "Perhaps you need to specify a tool to unlock the chest with.\n",
       true},
      {"LOCK", "CHEST", "ON", "KEY",
       "Perhaps, you need to specify a tool to lock the chest with.\n", true},
      {"UNLOCK", "GEM", "WITH", "KEY", "The  gem is not here.\n", false},
      {"LOCK", "CHEST", "WITH", "SCARF", "You aren't carrying the scarf.\n", false},
      {"UNLOCK", "BOX", "WITH", "KEY", "The box can't be locked or unlocked.\n", false},
      {"LOCK", "BOX", "WITH", "KEY", "The box can't be locked.\n", false},
      {"LOCK", "CHEST", "WITH", "KEY", "The chest is already locked.\n", false},
      {"UNLOCK", "CHEST", "WITH", "COIN", "You can't seem to unlock the chest with the coin.\n",
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Do(c.verb, c.noun, c.prep, c.object), c.reply) << c.verb << " " << c.noun;
    EXPECT_EQ(outcome == VerbOutcome::RestOfLineDropped, c.failed) << c.verb << " " << c.noun;
  }
  EXPECT_TRUE(chest().Locked);
  // ALL without a tool is refused for each lockable noun, and so drops the
  // rest of the line too.
  EXPECT_EQ(Do("UNLOCK", "ALL"), "Perhaps you need to specify a tool to unlock the chest with.\n");
  EXPECT_EQ(outcome, VerbOutcome::RestOfLineDropped);
}

// Typed lines: a compound line gives UNLOCK its tool from the rest of the
// line, so "unlock chest and look" is refused by the parser before the
// verb runs; a tool word that is not WITH reaches the verb, whose refusal
// drops the rest of the line although the turn's second parse succeeds.
TEST_F(DoorsTest, AMissingToolDropsTheRestOfATypedLine) {
  Start(kHall);
  struct Case {
    std::string_view line, reply;
    int turns;
  } cases[] = {
      {"unlock chest and look",
       "You need a preposition and object whenever you try to \"unlock chest\"\n \n", 0},
      {"unlock chest from key and look",
       "Perhaps you need to specify a tool to unlock the chest with.\n \n", 1},
      {"lock chest at key then look",
       "Perhaps, you need to specify a tool to lock the chest with.\n \n", 1},
  };
  for (const Case& c : cases) {
    // Counted anew for each line: a refusal by the parser costs no turn, one by the verb costs
    // one.
    g.TurnCount = 0;
    // The whole output is compared, so any text from the dropped LOOK would make the test fail.
    EXPECT_EQ(Play(c.line), " \n>" + std::string(c.line) + "\n" + std::string(c.reply));
    EXPECT_EQ(g.TurnCount, c.turns) << c.line;
  }
  EXPECT_TRUE(chest().Locked);
}

// The steps build on each other. Once unlocked, the chest is opened by hand to show that LOCK
// insists on a closed one, then closed again so that the wrong and the right key can be tried.
TEST_F(DoorsTest, UnlockThenLockAgain) {
  Start(kHall);
  EXPECT_EQ(Do("UNLOCK", "CHEST", "WITH", "KEY"),
            "You have now unlocked the oak chest using the key.\n");
  EXPECT_FALSE(chest().Locked);
  EXPECT_EQ(Do("UNLOCK", "CHEST", "WITH", "KEY"), "The chest isn't locked.\n");
  chest().Open = true;
  EXPECT_EQ(Do("LOCK", "CHEST", "WITH", "KEY"),
            "The oak chest has to be closed before you can lock it.\n");
  chest().Open = false;
  EXPECT_EQ(Do("LOCK", "CHEST", "WITH", "COIN"),
            "You can't seem to lock the chest with the coin.\n");
  EXPECT_EQ(Do("LOCK", "CHEST", "WITH", "KEY"),
            "You have now locked the oak chest securely with the key.\n");
  EXPECT_TRUE(chest().Locked);
  chest().Open = true;  // only a game's data can make it open and locked
  EXPECT_EQ(Do("UNLOCK", "CHEST", "WITH", "KEY"), "The chest is open. Why unlock it?\n");
}

TEST_F(DoorsTest, Close) {
  NounRecord& box = AddNoun(203, "BOX", kHall);
  box.Openable = box.Open = true;
  AddNoun(204, "STATUE", kHall);
  AddNoun(205, "GEMS", kYard).Plural = true;
  Start(kHall);
  EXPECT_EQ(Do("CLOSE", "BOX"), "The  box is now closed.\n");
  EXPECT_FALSE(box.Open);
  // Closing does not lock, even though a closed box could be expected to be shut for good.
  EXPECT_FALSE(box.Locked);
  EXPECT_EQ(Do("CLOSE", "BOX"), "The box isn't open.\n");
  EXPECT_EQ(Do("CLOSE", "STATUE"), "The statue can't be closed.\n");
  EXPECT_EQ(Do("CLOSE", "GEMS"), "The  gems are not here.\n");
}

// ALL gives one reply for each noun that fits the verb, the chest (200) before the box (203).
// UNLOCK answers for the chest only, because the box is not lockable.
TEST_F(DoorsTest, AllFormsAnswerForEveryFittingNounHere) {
  NounRecord& box = AddNoun(203, "BOX", kHall);
  box.Openable = box.Open = true;
  Start(kHall);
  EXPECT_EQ(Do("OPEN", "ALL"), "You need to unlock it first.\nThe  box is already open.\n");
  EXPECT_EQ(Do("UNLOCK", "ALL", "WITH", "KEY"),
            "You have now unlocked the oak chest using the key.\n");
  // UNLOCK left the chest closed, so it is reported as not open while the box is closed.
  EXPECT_EQ(Do("CLOSE", "ALL"), "The chest isn't open.\nThe  box is now closed.\n");
  // The yard is empty, and the key and coin the player carries are neither openable nor lockable,
  // so nothing fits.
  g.PlayerRoom = kYard;
  EXPECT_EQ(Do("OPEN", "ALL"), "There's nothing here to open.\n");
  EXPECT_EQ(Do("LOCK", "ALL", "WITH", "KEY"), "There's nothing here to lock.\n");
}

}  // namespace
}  // namespace plove::testing
