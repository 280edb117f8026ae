/*
 * Takes a snapshot of a small game, changes the game and checks what Undo brings back and what it
 * leaves alone. Plain values are written straight into g, while records are changed through the
 * Edit accessors or SetLocation, which let the copy keep a record's earlier state. The later tests
 * cover a second snapshot replacing the first, the wrap of the copy number and the debug check for
 * changes that went past the accessors.
 */
#include "database/undo.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "database/places.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::GameFixture;

class UndoTest : public GameFixture {
 protected:
  // The tests rely on the counts this gives: one noun carried (the gun) and one in room 2 (the
  // lamp).
  void SetUp() override {
    AddRoom(2, "Hall");
    AddRoom(3, "Attic");
    AddNoun(200, "LAMP", 2);
    AddNoun(201, "GUN", LOC_CARRIED).CanShoot = true;
    AddCreature(300, "TROLL", 3);
    Start(2);
  }
  void Snapshot() {
    TakeUndoSnapshot(g);
    g.UndoUnavailable = false;
  }
};

TEST_F(UndoTest, TakesBackTheSnapshotFieldsOnly) {
  // Set before the snapshot so that the two fields can be told apart afterwards: Position has to
  // return to "none", while Shots must stay at the later 5 and not go back to 6.
  g.EditNoun(201).Shots = 6;
  g.EditNoun(201).Position = "none";
  Snapshot();

  // Everything the snapshot holds changes ...
  g.TurnCount = 9;
  g.Hour = 5;
  g.Minute = 7;
  g.IsPM = true;
  g.BonusScore = 20;
  g.CarriedCount = 0;
  g.WornCount = 1;
  g.Verbose = false;
  g.PlayerRoom = 3;
  g.Flags[200] = true;
  g.Counters[3] = -4;
  g.Variables[25] = 8;
  g.EditRoom(3).Visited = true;
  g.EditRoom(2).ContentsCount = 0;
  g.EditRoom(3).Exits[11] = 1003;
  // One EditNoun call after the snapshot covers the writes made through this reference. It is read
  // again after Undo, so the record has to be restored in place.
  NounRecord& gun = g.EditNoun(201);
  gun.Open = gun.On = gun.Locked = true;
  gun.Location = LOC_WORN;
  gun.ContentsCount = 2;
  gun.Position = "beside the lamp";
  CreatureRecord& troll = g.EditCreature(300);
  troll.Location = 2;
  troll.ContentsCount = 1;
  troll.Anger = 3;
  troll.HostileTurns = 2;
  troll.FollowsPlayer = true;
  g.PlayerDead = true;
  // ... and so do values it does not hold.
  gun.Shots = 5;
  gun.CanShoot = false;
  gun.Weight = 40;
  g.StatusMode = 4;
  g.Clock24 = true;
  g.MaxMinutesPerTurn = 3;
  g.LastTimeStep = 2;
  g.SaveCount = 1;
  g.RestoreCount = 2;
  g.TreasureRoom = 3;
  g.MaxScore = 90;
  g.SpareValue = 7;

  Undo(g);
  // An undo that succeeds prints nothing.
  EXPECT_EQ(Output(), "");
  EXPECT_FALSE(g.PlayerDead);
  EXPECT_EQ(g.TurnCount, 0);
  EXPECT_EQ(g.Hour, 0);
  EXPECT_EQ(g.Minute, 0);
  EXPECT_FALSE(g.IsPM);
  EXPECT_EQ(g.BonusScore, 0);
  EXPECT_EQ(g.CarriedCount, 1);
  EXPECT_EQ(g.WornCount, 0);
  EXPECT_TRUE(g.Verbose);
  EXPECT_EQ(g.PlayerRoom, 2);
  EXPECT_FALSE(g.Flags[200]);
  EXPECT_EQ(g.Counters[3], 0);
  EXPECT_EQ(g.Variables[25], 0);
  EXPECT_FALSE(g.Rooms[3].Visited);
  EXPECT_EQ(g.Rooms[2].ContentsCount, 1);
  EXPECT_EQ(g.Rooms[3].Exits[11], 0);
  EXPECT_FALSE(gun.Open || gun.On || gun.Locked);
  EXPECT_EQ(gun.Location, LOC_CARRIED);
  EXPECT_EQ(gun.ContentsCount, 0);
  EXPECT_EQ(gun.Position, "none");
  EXPECT_EQ(troll.Location, 3);
  EXPECT_EQ(troll.ContentsCount, 0);
  EXPECT_EQ(troll.Anger, 0);
  EXPECT_EQ(troll.HostileTurns, 0);
  EXPECT_FALSE(troll.FollowsPlayer);

  EXPECT_EQ(gun.Shots, 5);  // a shot stays spent
  EXPECT_FALSE(gun.CanShoot);
  EXPECT_EQ(gun.Weight, 40);
  EXPECT_EQ(g.StatusMode, 4);
  EXPECT_TRUE(g.Clock24);
  EXPECT_EQ(g.MaxMinutesPerTurn, 3);
  EXPECT_EQ(g.LastTimeStep, 2);
  EXPECT_EQ(g.SaveCount, 1);
  EXPECT_EQ(g.RestoreCount, 2);
  EXPECT_EQ(g.TreasureRoom, 3);
  EXPECT_EQ(g.MaxScore, 90);
  EXPECT_EQ(g.SpareValue, 7);
}

TEST_F(UndoTest, ClockKeepsOnlyItsLowEightBits) {
  g.Minute = 300;
  g.Hour = 257;
  Snapshot();
  // Only Minute changes after the snapshot, yet Hour also comes back cut down, 257 to 1: Undo
  // writes the whole clock from the copy.
  g.Minute = 301;
  Undo(g);
  EXPECT_EQ(g.Minute, 300 - 256);
  EXPECT_EQ(g.Hour, 1);
}

TEST_F(UndoTest, OneLevelOnly) {
  Snapshot();
  // These changes fall between the two snapshots, so they belong to the state that Undo must
  // return to.
  g.PlayerRoom = 3;
  g.TurnCount = 1;
  g.EditNoun(200).On = true;
  SetLocation(g, 300, 2);
  Snapshot();
  g.TurnCount = 2;
  g.Variables[0] = -1;
  g.EditNoun(200).On = false;
  // By this second edit On is false. Keeping the record again here would make Undo bring back
  // false instead of the true it had at the snapshot.
  g.EditNoun(200).On = true;
  g.EditNoun(200).Open = true;
  SetLocation(g, 300, LOC_NOWHERE);
  Undo(g);
  EXPECT_EQ(g.PlayerRoom, 3);
  EXPECT_EQ(g.TurnCount, 1);
  EXPECT_EQ(g.Variables[0], 0);
  // Each record comes back as it was at the copy, not at its first change.
  EXPECT_TRUE(g.Nouns[0].On);
  EXPECT_FALSE(g.Nouns[0].Open);
  EXPECT_EQ(g.Creatures[0].Location, 2);
  // Restoring Location is not enough: the lookup by place must find the creature in room 2 again
  // too.
  EXPECT_EQ(NextCreatureAt(g, 2, 0), 300);
  EXPECT_TRUE(PlacesMatchRecords(g));
}

// The copy numbers that tell a record kept may wrap around: a record
// changed after that is still kept.
TEST_F(UndoTest, KeepsRecordsWhenTheCopyNumberWraps) {
  g.Undo.Copy = UINT32_MAX;
  Snapshot();
  g.EditNoun(200).Open = true;
  Undo(g);
  EXPECT_FALSE(g.Nouns[0].Open);
}

// The debug build's check finds a record changed past the Edit accessors.
TEST_F(UndoTest, CheckFindsAChangeTheCopyMissed) {
#ifdef NDEBUG
  GTEST_SKIP() << "only a debug build takes the whole copy the check compares with";
#endif
  Snapshot();
  g.EditNoun(200).Open = true;
  SetLocation(g, 300, 2);
  EXPECT_TRUE(UndoCopyComplete(g));
  // The two changes above went through the accessors and passed the check, so this write alone
  // makes it fail.
  g.Rooms.Unjournaled()[3].Exits[0] = 2;
  EXPECT_FALSE(UndoCopyComplete(g));
}

}  // namespace
}  // namespace plove
