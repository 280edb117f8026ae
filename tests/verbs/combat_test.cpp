// ATTACK, the hostile creatures' turn and the running counters.
#include "verbs/combat.h"

#include <gtest/gtest.h>

#include "database/places.h"
#include "parser/vocabulary.h"
#include "verbs/handler_fixture.h"

namespace plove::testing {
namespace {

// Drives AttackVerb and HostileCreaturesTurn in a two-room world with a hostile troll and a cat
// that is not hostile, then compares the printed text with the anger, turn counts and locations
// left behind. Attack and EndTurn are separate calls, so a test can look at the raised anger
// before the creatures act on it. The counter test at the end plays whole commands instead,
// because there the order of steps within a turn is what matters.
constexpr int kHall = 2, kYard = 3;
constexpr int kTroll = 300, kCat = 301;

// The limit of 100 keeps anger from setting off an attack unless a test lowers the limit or raises
// the anger itself.
class CombatTest : public HandlerFixture {
 protected:
  CombatTest() {
    AddRoom(kHall, "Hall");
    AddRoom(kYard, "Yard");
    CreatureRecord& troll = AddCreature(kTroll, "TROLL", kHall);
    troll.Hostile = true;
    troll.Gender = 2;
    troll.AngerLimit = 100;
    AddCreature(kCat, "CAT", kHall).Gender = 1;
    g.EditCreature(kCat).AngerLimit = 100;
  }
  CreatureRecord& troll() { return g.EditCreature(kTroll); }
  std::string Attack(std::string_view noun, std::string_view prep = "",
                     std::string_view object = "") {
    Parse("ATTACK", "attack", noun, prep, object);
    return Say([&] { AttackVerb(g, noun, prep, object); });
  }
  std::string EndTurn() {
    return Say([&] { HostileCreaturesTurn(g); });
  }
};

TEST_F(CombatTest, AttackRefusalsAndBareHands) {
  AddNoun(200, "LAMP", kHall);
  Start(kHall);
  EXPECT_EQ(Attack("ALL"), "You can't use \"all\" in that manner.\n");
  EXPECT_EQ(Attack("TROLL", "WITH", "ALL"), "You can't use \"all\" in that manner.\n");
  EXPECT_EQ(Attack("LAMP"), "You want to do what?\n");
  EXPECT_EQ(Attack("TROLL"),
            "[With your bare hands]\n"
            "You fight the troll for a while, but end up only making him angry.\n \n");
  // A failed attack adds one to a hostile creature's anger; the cat, which is not hostile, stays
  // at 0 below.
  EXPECT_EQ(troll().Anger, 1);
  EXPECT_EQ(Attack("CAT"),
            "[With your bare hands]\n"
            "You fight the cat for a while, but she writhes in your fingers and slips free, \n"
            "scratching you in the process. The cat seems puzzled and confused by your \n"
            "actions.\n");
  EXPECT_EQ(g.Creature(kCat).Anger, 0);
  EXPECT_EQ(g.Creature(kCat).Location, kHall);
}

TEST_F(CombatTest, AttackWithAWeaponThrowsOrShootsIt) {
  NounRecord& sword = AddNoun(200, "SWORD", LOC_CARRIED);
  sword.Movable = true;
  NounRecord& gun = AddNoun(201, "GUN", LOC_CARRIED);
  gun.CanShoot = true;
  gun.Shots = 3;
  Start(kHall);
  EXPECT_EQ(Attack("TROLL", "WITH", "SWORD"),
            "Good throw! Unfortunately, that only made the troll quite angry.\n");
  // The thrown sword leaves the player's hands and lands in the room, while a shot costs the gun
  // one of its three. Each adds one to the troll's anger, hence 2 after both.
  EXPECT_EQ(sword.Location, kHall);
  EXPECT_EQ(Attack("TROLL", "WITH", "GUN"), "Good shot! However, that only made him angry.\n");
  EXPECT_EQ(gun.Shots, 2);
  EXPECT_EQ(troll().Anger, 2);
  // Any other preposition leaves the bare hands.
  EXPECT_EQ(Attack("CAT", "NEAR", "GUN").substr(0, 23), "[With your bare hands]\n");
}

TEST_F(CombatTest, AngerAtItsLimitAttacksThatSameTurn) {
  troll().AngerLimit = 2;
  // The attack raises the anger from 1 to 2, which only equals the limit, so reaching it is
  // enough. Attacking then clears the anger to 0.
  troll().Anger = 1;
  Start(kHall);
  Attack("TROLL");
  EXPECT_EQ(EndTurn(), " \nThe troll seems to calm down for a moment but suddenly attacks...\n");
  EXPECT_TRUE(g.PlayerDead);
  EXPECT_EQ(troll().Anger, 0);
}

TEST_F(CombatTest, WarnsOnTheTwoTurnsBeforeAttacking) {
  troll().AttackAfterTurns = 5;
  Start(kHall);
  const std::string warning = " The troll seems to be getting angrier!\n";
  const std::string attack =
      " \nThe troll seems to calm down for a moment but suddenly attacks...\n";
  // With AttackAfterTurns at 5, turns 1 and 2 are silent, 3 and 4 warn and 5 attacks, after which
  // the count is back at 0.
  const std::string expected[] = {"", "", warning, warning, attack};
  for (int turn = 1; turn <= 5; ++turn) {
    EXPECT_EQ(EndTurn(), expected[turn - 1]) << "turn " << turn;
    EXPECT_EQ(g.PlayerDead, turn == 5) << "turn " << turn;
  }
  EXPECT_EQ(troll().HostileTurns, 0);
}

TEST_F(CombatTest, LeavingOrDarknessStartsTheCountAgain) {
  // With 3 turns allowed, the second turn together is already a warning turn, so the count is
  // known to be running when the player leaves.
  troll().AttackAfterTurns = 3;
  Start(kHall);
  EndTurn();
  EXPECT_EQ(EndTurn(), " The troll seems to be getting angrier!\n");
  g.PlayerRoom = kYard;
  EXPECT_EQ(EndTurn(), "");
  EXPECT_EQ(troll().HostileTurns, 0);
  g.PlayerRoom = kHall;
  // Starts a fresh count, so that the darkness below has something to clear.
  EndTurn();
  g.EditRoom(kHall).LightNeeded = 1;  // and no light anywhere
  EXPECT_EQ(EndTurn(), "");
  EXPECT_EQ(troll().HostileTurns, 0);
  troll().Anger = 100;  // darkness protects even at the anger limit
  EXPECT_EQ(EndTurn(), "");
  EXPECT_FALSE(g.PlayerDead);
}

// A count no turn made (a state restored, say) starts again as well once
// the creature is away from the player, and a counting creature that
// moves away stops.
TEST_F(CombatTest, ACountWrittenWholeOrLeftBehindStartsAgain) {
  troll().AttackAfterTurns = 5;
  Start(kHall);
  EndTurn();
  ASSERT_EQ(troll().HostileTurns, 1);
  SetLocation(g, kTroll, kYard);
  EndTurn();
  EXPECT_EQ(troll().HostileTurns, 0);
  // The count is set without a turn raising it, while the troll is still in the yard. The array is
  // indexed from kFirstCreature, not by the creature's number.
  g.Creatures.Unjournaled()[kTroll - kFirstCreature].HostileTurns = 2;
  EndTurn();
  EXPECT_EQ(troll().HostileTurns, 0);
}

TEST_F(CombatTest, WhoAttacksAtTheEndOfATurn) {
  troll().AngerLimit = 0;  // attacks on the first turn together
  CreatureRecord& ogre = AddCreature(302, "OGRE", kHall);
  ogre.Hostile = true;
  ogre.AttackAfterTurns = 1;
  ogre.AngerLimit = 100;
  CreatureRecord& wolf = AddCreature(303, "WOLF", kYard);  // elsewhere
  wolf.Hostile = true;
  g.EditCreature(kCat).Anger = 100;  // angry but not hostile
  Start(kHall);
  // The ogre still attacks after the troll has killed the player, so the first attack does not end
  // the round. The wolf in the other room and the cat at its limit stay silent.
  EXPECT_EQ(EndTurn(),
            " \nThe troll seems to calm down for a moment but suddenly attacks...\n"
            " \nThe ogre seems to calm down for a moment but suddenly attacks...\n");
  EXPECT_TRUE(g.PlayerDead);
  EXPECT_EQ(ogre.HostileTurns, 0);
}

TEST_F(CombatTest, RunningCountersAdvanceEveryTurn) {
  Start(kHall);
  g.Counters[0] = 1;
  g.Counters[1] = 0;
  g.Counters[2] = -4;
  // Only counters above zero run. This one is at the top of the 16-bit range and wraps to -32768
  // instead of stopping.
  g.Counters[25] = 32767;
  EndTurn();
  EXPECT_EQ(g.Counters[0], 2);
  EXPECT_EQ(g.Counters[1], 0);
  EXPECT_EQ(g.Counters[2], -4);
  EXPECT_EQ(g.Counters[25], -32768);
}

// A counter started before the built-in verb has moved on once by the end
// of that command; one started after it only at the end of the next.
TEST_F(CombatTest, CounterStartedBeforeOrAfterTheVerb) {
  Start(kHall);
  const int wait = VerbNumber(VerbIndex(g, "WAIT"));
  AddCommand(wait, "WAIT", "ANY", "ANY", {55, 167, 3});
  AddCommand(wait, "WAIT", "ANY", "ANY", {56, 167, 4});
  Play("wait");
  // Counter 3 has gone from 1 to 2 within the command, while counter 4 is still at 1. The yell
  // then moves both on by one, to 3 and 2.
  EXPECT_EQ(g.Counters[3], 2);
  EXPECT_EQ(g.Counters[4], 1);
  Play("yell");
  EXPECT_EQ(g.Counters[3], 3);
  EXPECT_EQ(g.Counters[4], 2);
}

}  // namespace
}  // namespace plove::testing
