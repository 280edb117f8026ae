/*
 * Moves the game clock, takes a turn back and adds up the score, all on fields of Game.
 * AdvanceClock only adds minutes; NormaliseClock carries them into hours and must run before
 * FormatClock for a minute below 60.
 */
#include "database/turns.h"

#include "database/locations.h"
#include "database/places.h"

namespace plove {

namespace {

// Two digits for a number below 10 given a leading "0", as clocks show them.
Word TwoDigits(int n, bool pad) {
  Word w;
  if (pad && n < 10) w = "0";
  w += Num(n).view();
  return w;
}

}  // namespace

void AdvanceClock(Game& g) {
  g.LastTimeStep =
      g.MaxMinutesPerTurn == 0 ? 1 : static_cast<std::uint8_t>(1 + Random(g, g.MaxMinutesPerTurn));
  g.Minute = Wrap16(g.Minute + g.LastTimeStep);
}

// Subtracts the step AdvanceClock stored and leaves the hour alone: 58 + 5 = 63 returns to 58
// while the minutes are not yet carried.
void RefundTurn(Game& g) {
  g.TurnCount = Wrap16(g.TurnCount - 1);
  g.Minute = Wrap16(g.Minute - g.LastTimeStep);
}

void NormaliseClock(Game& g) {
  while (g.Minute >= 60) {
    g.Minute = Wrap16(g.Minute - 60);
    // The half-day flips as 11 becomes 12: 11:62 AM turns into 12:02 PM.
    if (g.Hour == 11 || g.Hour == 23) g.IsPM = !g.IsPM;
    g.Hour = Wrap16(g.Hour + 1);
  }
  if (g.Clock24) {
    while (g.Hour > 23) g.Hour = Wrap16(g.Hour - 24);
  } else if (g.Hour > 12) {
    g.Hour = Wrap16(g.Hour - 12);
  }
}

Line FormatClock(Game& g) {
  Word hour = TwoDigits(g.Hour, g.Clock24);
  Word minute = TwoDigits(g.Minute, true);
  Line clock;
  if (g.Clock24) {
    clock.assign({hour, minute, " Hours"});
  } else {
    clock.assign({hour, ":", minute, g.IsPM ? " PM" : " AM"});
  }
  return clock;
}

std::int16_t CurrentScore(Game& g) {
  long score = g.BonusScore;
  for (int r = kFirstRoom; g.IsRoom(r); ++r) {
    if (g.Room(r).Visited) score += g.Room(r).Points;
  }
  const ObjectSet present = PresentObjects(g);
  // A set, so a noun both present and in the treasure room scores once.
  ObjectSet counted = present;
  counted.AddAll(ObjectsReachableAt(g, g.TreasureRoom));
  for (int n = counted.NextAfter(0); g.IsNoun(n); n = counted.NextAfter(n))
    score += g.Noun(n).Points;
  // Creatures score only when present; the treasure room does not count for them.
  for (int c = present.NextAfter(kLastNoun); c != 0; c = present.NextAfter(c))
    score += g.Creature(c).Points;
  return Wrap16(score);
}

}  // namespace plove
