// The byte layout of the game's record files: RoomRecord (174 bytes),
// NounRecord (268), CreatureRecord (228), CommandRecord (131) and the
// description file's TextLine (81). Integers are 16-bit little-endian,
// booleans one byte, strings length-prefixed with a fixed capacity.
#pragma once

#include <cstdint>
#include <string_view>

#include "database/model.h"

namespace plove {

// The records' texts are put in texts (the game's Texts).
void DecodeRoom(const std::uint8_t* bytes, RoomRecord& r, TextStore& texts);
void DecodeNoun(const std::uint8_t* bytes, NounRecord& n, TextStore& texts);
void DecodeCreature(const std::uint8_t* bytes, CreatureRecord& c, TextStore& texts);
void DecodeCommand(const std::uint8_t* bytes, CommandRecord& c);

// The reverse, for the game toolkit. Bytes past a string's length are zero.
void EncodeRoom(const RoomRecord& r, std::uint8_t* bytes);
void EncodeNoun(const NounRecord& n, std::uint8_t* bytes);
void EncodeCreature(const CreatureRecord& c, std::uint8_t* bytes);
void EncodeCommand(const CommandRecord& c, std::uint8_t* bytes);

// The bytes the field lists give each record (room, noun, creature,
// command), which must be the record sizes of the files.
struct RecordSizes {
  std::size_t room, noun, creature, command;
};
RecordSizes MeasureRecords();

// Undoes the storage encoding of one description line.
Line DecodeLine(std::string_view stored);
// The storage encoding (used by the game toolkit).
Line EncodeLine(std::string_view plain);

}  // namespace plove
