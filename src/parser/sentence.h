// Parsing one sub-command into verb, noun, preposition and object.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

// Parses a sub-command into the words and numbers of the parsed command;
// false, after saying why, when the sub-command is not understood.
bool ParseSentence(Game& g, std::string_view subCommand);

}  // namespace plove
