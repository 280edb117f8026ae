/*
 * Ties the readable field names to the members of the room, noun and creature records, in one
 * constant table for each record type. Callers walk a table through its span and reach the value
 * by the member pointer, whose type also tells what kind of value it is. A row that names no use
 * is a plain value with the full 16-bit range.
 */
#include "toolkit/description/fields.h"

namespace plove::toolkit {

namespace {

using U = FieldUse;
using RR = RoomRecord;
using NR = NounRecord;
using CR = CreatureRecord;

// The exits have no row here; their names are in kExitNames, in the order of the record's Exits.
const Field<RR> kRoomFields[] = {
    {"name", &RR::Name},
    {"verb", &RR::RoomVerb},
    {"verb_words", &RR::RoomSynonyms, U::WordList},
    {"key_destination", &RR::KeyDestination},
    {"key_noun", &RR::KeyNoun},
    {"visited", &RR::Visited},
    {"locked_door", &RR::LockedDoor},
    {"contents_count", &RR::ContentsCount, U::Derived},
    {"points", &RR::Points},
    {"light_needed", &RR::LightNeeded},
    {"ends_game", &RR::EndsGame},
    {"wins_game", &RR::WinsGame},
    {"kills_player", &RR::KillsPlayer},
};

// The derived rows repeat what other fields say: has_placed_objects follows from the placed_on
// links and contents_count from the locations. The location row is checked by IsLocationCode, not
// by min and max.
const Field<NR> kNounFields[] = {
    {"name", &NR::Name},
    {"short", &NR::ShortDescr},
    {"adjective", &NR::Adjective},
    {"plural", &NR::Plural},
    {"position", &NR::Position},
    {"has_placed_objects", &NR::HasPlacedObjects, U::Derived},
    {"placed_on", &NR::PlacedOn},
    {"has_synonyms", &NR::HasSynonyms, U::Derived},
    {"synonyms", &NR::Synonyms, U::WordList},
    {"location", &NR::Location, U::Location},
    {"weight", &NR::Weight},
    {"size", &NR::Size},
    {"key", &NR::KeyNoun},
    {"pushable", &NR::Pushable},
    {"pullable", &NR::Pullable},
    {"turnable", &NR::Turnable},
    {"playable", &NR::Playable},
    {"readable", &NR::Readable},
    {"on", &NR::On},
    {"openable", &NR::Openable},
    {"open", &NR::Open},
    {"lockable", &NR::Lockable},
    {"locked", &NR::Locked},
    {"edible", &NR::Edible},
    {"wearable", &NR::Wearable},
    {"drinkable", &NR::Drinkable},
    {"poisonous", &NR::Poisonous},
    {"movable", &NR::Movable},
    {"light_source", &NR::LightSource},
    {"can_shoot", &NR::CanShoot},
    {"shots", &NR::Shots},
    {"points", &NR::Points},
    {"contents_count", &NR::ContentsCount, U::Derived},
    {"wins_when_taken", &NR::WinsWhenTaken},
};

// Gender is the one row with a range of its own: InFieldRange accepts 0 to 2, so a record holding
// 3 is written "raw 3".
const Field<CR> kCreatureFields[] = {
    {"name", &CR::Name},
    {"short", &CR::ShortDescr},
    {"adjective", &CR::Adjective},
    {"has_synonyms", &CR::HasSynonyms, U::Derived},
    {"synonyms", &CR::Synonyms, U::WordList},
    {"follows_player", &CR::FollowsPlayer},
    {"location", &CR::Location, U::Location},
    {"kill_weapon", &CR::KillWeapon},
    {"hostile", &CR::Hostile},
    {"points", &CR::Points},
    {"contents_count", &CR::ContentsCount, U::Derived},
    {"anger", &CR::Anger},
    {"anger_limit", &CR::AngerLimit},
    {"attack_after_turns", &CR::AttackAfterTurns},
    {"hostile_turns", &CR::HostileTurns},
    {"gender", &CR::Gender, U::Value, 0, 2},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere.
std::span<const Field<RoomRecord>> RoomFields() {
  return kRoomFields;
}
std::span<const Field<NounRecord>> NounFields() {
  return kNounFields;
}
std::span<const Field<CreatureRecord>> CreatureFields() {
  return kCreatureFields;
}

}  // namespace plove::toolkit
