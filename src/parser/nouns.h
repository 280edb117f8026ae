// Resolving words to nouns and creatures, and asking which one is meant.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

ObjectNumber FindObject(Game& g, std::string_view word);
ObjectNumber FindCreature(Game& g, std::string_view word);
// Asks which of the candidates is meant, for the noun or for the object;
// false (after saying so) when the answer names none of them.
bool AskWhich(Game& g, bool forObject);

}  // namespace plove
