// The presence check and the dispatch of the built-in verbs; INSTRUCTIONS
// and MAGIC_WORD.
#pragma once

#include <string_view>

#include "database/model.h"
#include "verbs/outcome.h"

namespace plove {

// Whether the objects the command names are here; one that is not is
// complained of, and the built-in verb does not run.
bool ObjectsArePresent(Game& g, std::string_view noun, std::string_view object);
// The words may be the parsed words themselves: they are copied before any
// verb runs, as the verbs change those.
VerbOutcome DoStandardVerb(Game& g, std::string_view verb, std::string_view noun,
                           std::string_view prep, std::string_view object);
void ShowInstructions(Game& g);
void SayMagicWord(Game& g);

}  // namespace plove
