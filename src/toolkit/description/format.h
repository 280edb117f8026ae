// The readable game description: reading it into a GameDescription and
// writing one out.
#pragma once

#include <string>

#include "toolkit/description/description.h"
#include "toolkit/description/yaml_tree.h"

namespace plove::toolkit {

// Reads a description from its text; file names it in messages. Throws
// DescriptionError with the file, line and column of the first mistake.
void ReadDescription(const std::string& file, const std::string& text, GameDescription& d);
// The description as YAML text; fields at their defaults are left out.
std::string WriteDescription(const GameDescription& d);

// Header keys, in the order they are written.
constexpr const char* kHeaderKeys[] = {
    "start_room", "treasure_room", "max_score",        "status_mode",   "hour",       "minute",
    "pm",         "clock24",       "minutes_per_turn", "carried_count", "worn_count", "max_room",
    "max_noun",   "max_creature"};

}  // namespace plove::toolkit
