// FIRE and SHOOT.
#include "verbs/shooting.h"

#include <gtest/gtest.h>

#include "verbs/handler_fixture.h"

namespace plove::testing {
namespace {

constexpr int kHall = 2, kYard = 3;
constexpr int kGun = 200, kTroll = 300;

// The troll stands in the hall and the gun is carried with two shots. KillWeapon is not set, so a
// hit with the gun only angers the troll unless a test names the gun as its killer.
class ShootingTest : public HandlerFixture {
 protected:
  ShootingTest() {
    AddRoom(kHall, "Hall");
    AddRoom(kYard, "Yard");
    NounRecord& gun = AddNoun(kGun, "GUN", LOC_CARRIED);
    gun.CanShoot = gun.Movable = true;
    gun.Shots = 2;
    CreatureRecord& troll = AddCreature(kTroll, "TROLL", kHall);
    troll.Hostile = true;
    troll.Gender = 2;
  }
  NounRecord& gun() { return g.EditNoun(kGun); }
  CreatureRecord& troll() { return g.EditCreature(kTroll); }
  // The command is parsed before ShootAt runs, with the same words that ShootAt then gets as
  // arguments; the result is the text it prints.
  std::string Shoot(std::string_view noun, std::string_view prep = "",
                    std::string_view object = "") {
    Parse("FIRE", "shoot", noun, prep, object);
    return Say([&] { ShootAt(g, noun, prep, object); });
  }
};

// The weapons differ in one point each: the rifle is worn, the musket lies in the yard, the broom
// cannot shoot, and the pistol can but has no shots. All cases run on one game, so a shot or a
// rise in anger caused by any refusal shows in the two checks at the end.
TEST_F(ShootingTest, RefusalsUseNoShot) {
  AddNoun(201, "LAMP", kHall);
  AddNoun(202, "BROOM", LOC_CARRIED);
  NounRecord& pistol = AddNoun(203, "PISTOL", LOC_CARRIED);
  pistol.CanShoot = true;
  NounRecord& rifle = AddNoun(204, "RIFLE", LOC_WORN);
  rifle.CanShoot = true;
  rifle.Shots = 5;
  NounRecord& musket = AddNoun(205, "MUSKET", kYard);
  musket.CanShoot = true;
  musket.Shots = 5;
  AddCreature(301, "ELF", kYard);
  Start(kHall);
  struct Case {
    std::string_view noun, prep, object, reply;
  } cases[] = {
      {"ALL", "WITH", "GUN", "You can't use \"all\" in that manner.\n"},
      {"TROLL", "WITH", "ALL", "You can't use \"all\" in that manner.\n"},
      {"LAMP", "WITH", "GUN", "You want to do what?\n"},
      {"TROLL", "", "", "You need to specify what you want to use to shoot at the troll.\n"},
      {"TROLL", "WITH", "COURAGE",
       "Using the courage to kill the troll doesn't make much sense.\n"},
      {"TROLL", "W", "GUN", "You need to specify what you want to use to shoot at the troll.\n"},
      {"TROLL", "WITH", "MUSKET", "Sorry, but there is no musket here.\n"},
      {"TROLL", "WITH", "RIFLE", "Sorry, but there is no rifle here.\n"},
      {"TROLL", "WITH", "BROOM", "You can't seem to get the broom to shoot.\n"},
      {"TROLL", "WITH", "PISTOL", "The pistol seems to be empty.\n"},
      {"ELF", "WITH", "GUN", "There is no elf here.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shoot(c.noun, c.prep, c.object), c.reply) << c.noun << " " << c.object;
  }
  EXPECT_EQ(gun().Shots, 2);
  EXPECT_EQ(troll().Anger, 0);
}

// KillWeapon alone decides whether the troll dies. Hostile matters only for a survivor: a hostile
// one gains one anger, a peaceful one is confused and stays at 0.
TEST_F(ShootingTest, ShotsByHostilityAndWeapon) {
  struct Case {
    bool hostile, killWeapon;
    std::string_view reply;
    bool gone;
    int anger;
  } cases[] = {
      {true, true, "Good shot! The troll disappears with a small \"puff\".\n", true, 0},
      {true, false, "Good shot! However, that only made him angry.\n", false, 1},
      {false, true, "Good shot! The troll disappears with a small \"puff\".\n", true, 0},
      {false, false, "Good shot! However, the troll appears confused by your actions.\n", false, 0},
  };
  Start(kHall);
  for (const Case& c : cases) {
    // The case before may have sent the troll to LOC_NOWHERE, raised its anger and emptied the
    // gun, so each case sets them again.
    troll().Location = kHall;
    troll().Anger = 0;
    troll().Hostile = c.hostile;
    troll().KillWeapon = c.killWeapon ? kGun : 0;
    gun().Shots = 1;
    EXPECT_EQ(Shoot("TROLL", "WITH", "GUN"), c.reply);
    EXPECT_EQ(troll().Location, c.gone ? LOC_NOWHERE : kHall) << c.reply;
    EXPECT_EQ(troll().Anger, c.anger) << c.reply;
    EXPECT_EQ(gun().Shots, 0) << c.reply;
  }
}

// With AT the noun is the weapon and the object the target, so the two are swapped and the outcome
// is that of TROLL WITH GUN.
TEST_F(ShootingTest, GunAtTrollReadsAsTrollWithGun) {
  Start(kHall);
  EXPECT_EQ(Shoot("GUN", "AT", "TROLL"), "Good shot! However, that only made him angry.\n");
  EXPECT_EQ(gun().Shots, 1);
  EXPECT_EQ(troll().Anger, 1);
}

TEST_F(ShootingTest, AGunOnTheFloorIsPickedUpFirst) {
  NounRecord& box = AddNoun(201, "BOX", kHall);
  box.Open = true;
  // Setting the location directly updates no counts. The gun was added as carried, so the next two
  // lines move its count from the hands to the box by hand.
  gun().Location = 201;
  g.CarriedCount = 0;
  box.ContentsCount = 1;
  troll().KillWeapon = kGun;
  Start(kHall);
  // Picking up comes before the shot, in the text and in the counts: the gun leaves the box, is
  // carried, and then goes from two shots to one.
  EXPECT_EQ(Shoot("TROLL", "WITH", "GUN"),
            "You reach down to get the gun.  You fumble and almost drop it.\n"
            "Good shot! The troll disappears with a small \"puff\".\n");
  EXPECT_EQ(gun().Location, LOC_CARRIED);
  EXPECT_EQ(g.CarriedCount, 1);
  EXPECT_EQ(box.ContentsCount, 0);
  EXPECT_EQ(gun().Shots, 1);
}

}  // namespace
}  // namespace plove::testing
