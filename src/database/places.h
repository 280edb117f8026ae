// Where the nouns and creatures are, kept per place so that a question
// about one place costs what that place holds, not what the game holds.
//
// The index is derived from the Location fields and never saved. It is
// made from them at its first question after they were written whole
// (loading, RESTART, a test's world: ForgetPlaces); SetLocation, the one
// function that moves an object, keeps it right after that, and
// PlacesFollowRecords brings it up to date after a RESTORE.
// PlacesMatchRecords checks it against the records; a debug build does
// so after every command.
#pragma once

#include "database/model.h"
#include "database/object_set.h"

namespace plove {

// The records have been written whole (a game loaded): the index is made
// again at its next question.
void ForgetPlaces(Game& g);
// The Location fields have been written other than by SetLocation (a
// state restored): the index follows them, object by object.
void PlacesFollowRecords(Game& g);
// Moves noun or creature n to location (nothing for another number); the
// contents counts are the caller's.
void SetLocation(Game& g, int n, int location);

// The first noun or creature numbered above `after` whose Location is loc,
// 0 when there is none. Asked anew at each step of a walk, it answers for
// the state as it is then, so a walk that moves objects sees what a scan
// of the records would see.
int NextObjectAt(Game& g, int loc, int after);
int NextNounAt(Game& g, int loc, int after);
int NextCreatureAt(Game& g, int loc, int after);

// The nouns and creatures whose Location is loc, as they are now: for a
// walk that moves nothing, such as a listing.
ObjectSet ObjectsAt(Game& g, int loc);

// The nouns and creatures whose LocationOf is root.
ObjectSet ObjectsReachableAt(Game& g, int root);
// The nouns and creatures IsPresent holds present: those reachable at the
// player's room, among the things carried and among the things worn.
ObjectSet PresentObjects(Game& g);
// The nouns and creatures inside root at any depth, through any container.
ObjectSet ObjectsWithin(Game& g, int root);

// Whether the index holds what the records say (true while it is unmade).
bool PlacesMatchRecords(Game& g);

}  // namespace plove
