// The presence check and the dispatch of the built-in verbs; the light
// rule; INSTRUCTIONS and MAGIC_WORD.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void CheckObjectsPresent(Game& g, std::string_view noun, std::string_view object);
// The words may be the parsed words themselves: they are copied before any
// verb runs, as the verbs change those.
void DoStandardVerb(Game& g, std::string_view verb, std::string_view noun, std::string_view prep,
                    std::string_view object);
bool IsLit(Game& g);
void ShowInstructions(Game& g);
void SayMagicWord(Game& g);

}  // namespace plove
