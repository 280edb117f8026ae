// FIRE (and SHOOT): a shot at a creature with a weapon that can shoot.
#include "verbs/shooting.h"

#include <utility>

#include "console/window.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "parser/vocabulary.h"
#include "verbs/helpers.h"
#include "verbs/taking.h"

namespace plove {

namespace {

// Turns a parsed FIRE command into a creature and a weapon, then runs a ladder of refusals before
// anything changes. The words are tested first, then where the weapon is, whether it can shoot and
// has shots left, and last whether the creature is in the player's room. A shot that passes picks
// the weapon up if it lies in the room, settles what happens to the creature and costs one shot.
void AskForWeapon(Game& g, std::string_view target) {
  PrintLine(g, {"You need to specify what you want to use to shoot at the ", target, "."});
}

// The shot itself: the reply, its effect on the creature, and one shot
// used whatever the effect.
void FireShot(Game& g, int c, int gun, std::string_view target) {
  CreatureRecord& creature = g.EditCreature(c);
  // The killing weapon is tested before Hostile, so it removes a hostile and a peaceful creature
  // alike.
  if (creature.KillWeapon == gun) {
    PrintLine(g, {"Good shot! ", "The ", target, " disappears with a small \"puff\"."});
    SetLocation(g, c, LOC_NOWHERE);
  } else if (creature.Hostile) {
    PrintLine(g, {"Good shot! ", "However, that only made ",
                  PronounObject[GenderIndex(creature.Gender)], " angry."});
    creature.Anger = Wrap16(creature.Anger + 1);
  } else {
    PrintLine(g, {"Good shot! ", "However, the ", target, " appears confused by your actions."});
  }
  NounRecord& weapon = g.EditNoun(gun);
  // ShootAt refuses a weapon with fewer than 1 shot, so the last shot takes 1 to 0 and the next
  // FIRE finds it empty.
  weapon.Shots = Wrap16(weapon.Shots - 1);
}

}  // namespace

void ShootAt(Game& g, std::string_view noun, std::string_view prep, std::string_view object) {
  Word target(noun), p(prep), weaponWord(object);
  if (target == "ALL" || weaponWord == "ALL") {
    RefuseAll(g);
    return;
  }
  // SHOOT GUN AT TROLL reads as SHOOT TROLL WITH GUN.
  if (p == "AT") {
    // Must come before the creature test below, which expects the creature in target.
    std::swap(target, weaponWord);
    p = "WITH";
  }
  if (!IsCreatureWord(g, target)) {
    PrintLine(g, {"You want to do what?"});
    return;
  }
  if (!IsNounWord(g, weaponWord) || p.size() <= 1) {
    LowerCase(target);
    LowerCase(weaponWord);
    if (weaponWord.size() <= 1 || p.size() <= 1) {
      AskForWeapon(g, target);
    } else {
      PrintLine(g,
                {"Using the ", weaponWord, " to kill the ", target, " doesn't make much sense."});
    }
    return;
  }
  // The lookups take the words as parsed; the lowered copies serve the replies.
  const int c = FindCreature(g, target);
  const int gun = FindObject(g, weaponWord);
  LowerCase(target);
  LowerCase(weaponWord);
  const int gunAt = LocationOf(g, gun);
  const NounRecord& weapon = g.Noun(gun);
  // The order picks the reply when several tests fail: an empty gun aimed at an absent troll is
  // reported as empty.
  if (weaponWord.size() <= 1 || p.size() <= 1) {
    AskForWeapon(g, target);
  } else if (gunAt != LOC_CARRIED && gunAt != g.PlayerRoom) {
    PrintLine(g, {"Sorry, but there is no ", weaponWord, " here."});
  } else if (!weapon.CanShoot) {
    PrintLine(g, {"You can't seem to get the ", weaponWord, " to shoot."});
  } else if (weapon.Shots < 1) {
    PrintLine(g, {"The ", weaponWord, " seems to be empty."});
  } else if (g.Creature(c).Location != g.PlayerRoom) {
    PrintLine(g, {"There is no ", target, " here."});
  } else {
    if (gunAt == g.PlayerRoom) {
      PrintLine(g, {"You reach down to get the ", weaponWord, ".  You fumble and almost drop it."});
      MoveNoun(g, gun, LOC_CARRIED);
    }
    FireShot(g, c, gun, target);
  }
}

}  // namespace plove
