// The readable names of the record fields, shared by the reader, the
// writer and the format's documentation.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "database/model.h"

namespace plove::toolkit {

enum class FieldUse {
  Value,     // written as it is
  WordList,  // blank-separated words, written as a list
  Location,  // a location code
  Derived,   // follows from other fields unless given
};

template <typename R>
struct Field {
  using Member = std::variant<std::int16_t R::*, std::uint8_t R::*, bool R::*, Word R::*,
                              StoredWord R::*, StoredLine R::*, StoredText<30> R::*>;
  const char* name;
  Member member;
  FieldUse use = FieldUse::Value;
  int min = -32768, max = 32767;
};

// A location an author can write: 0 nowhere, 1 carried, 1000 worn, a
// room, a noun or a creature.
constexpr bool IsLocationCode(long v) {
  return v >= 0 && (v <= kLastCreature || v == LOC_WORN);
}

// Whether a number is one the field's range allows an author to write.
template <typename R>
bool InFieldRange(const Field<R>& f, long v) {
  return f.use == FieldUse::Location ? IsLocationCode(v) : v >= f.min && v <= f.max;
}

// A number outside its field's range, which only a damaged or foreign game
// holds, is written "raw N" and packed as it stands: every game the
// interpreter loads has a description that packs back to the same files.
constexpr std::string_view kRawNumber = "raw ";

// A one-line text holding a carriage return, a line break or an end mark,
// which only a damaged game holds, is written as {raw: TEXT} and packed as
// it stands.
constexpr std::string_view kRawText = "raw";
// A damaged game's text that runs past the end of the description file:
// {lines: TEXT, past_the_end: K}.
constexpr std::string_view kTextLines = "lines";
constexpr std::string_view kTextPastTheEnd = "past_the_end";

std::span<const Field<RoomRecord>> RoomFields();
std::span<const Field<NounRecord>> NounFields();
std::span<const Field<CreatureRecord>> CreatureFields();

// The twelve exits, in the order of the record's Exits.
constexpr const char* kExitNames[kDirectionCount] = {
    "north",     "south",     "east", "west", "northeast", "northwest",
    "southeast", "southwest", "up",   "down", "enter",     "exit"};

}  // namespace plove::toolkit
