// Parsing one sub-command into verb, noun, preposition and object.
#pragma once

#include <cstdint>
#include <string_view>

#include "database/model.h"

namespace plove {

// Whether a parse may ask the player which of several objects a word
// means, or takes the first silently (the parse again after the verb).
enum class Ask : std::uint8_t { Never, WhichOne };

// Parses a sub-command into the words and numbers of the parsed command;
// false, after saying why, when the sub-command is not understood.
bool ParseSentence(Game& g, std::string_view subCommand, Ask ask = Ask::Never);

}  // namespace plove
