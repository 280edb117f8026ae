// PUT into and beside things, and THROW.
#pragma once

#include <string_view>

#include "database/model.h"
#include "verbs/outcome.h"

namespace plove {

// A place it does not understand ("put the coin") drops the rest of the line.
VerbOutcome PutObject(Game& g, std::string_view noun, std::string_view prep,
                      std::string_view object);
void ThrowObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object);

}  // namespace plove
