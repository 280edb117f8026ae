// The readable names of the record fields, shared by the reader, the
// writer and the format's documentation.
#pragma once

#include <cstdint>
#include <span>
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

std::span<const Field<RoomRecord>> RoomFields();
std::span<const Field<NounRecord>> NounFields();
std::span<const Field<CreatureRecord>> CreatureFields();

// The twelve exits, in the order of the record's Exits.
constexpr const char* kExitNames[12] = {"north",     "south",     "east",      "west",
                                        "northeast", "northwest", "southeast", "southwest",
                                        "up",        "down",      "enter",     "exit"};

}  // namespace plove::toolkit
