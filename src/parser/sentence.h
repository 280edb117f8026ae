// Parsing one sub-command into verb, noun, preposition and object.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void ParseSentence(Game& g, std::string_view subCommand);

}  // namespace plove
