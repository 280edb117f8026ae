// OPEN, CLOSE, LOCK and UNLOCK, and the door answers.
#pragma once

#include <string_view>

#include "database/model.h"
#include "verbs/outcome.h"

namespace plove {

void OpenObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object);
void CloseObject(Game& g, std::string_view noun);
// A lock word without a tool ("lock the chest") drops the rest of the line.
VerbOutcome LockObject(Game& g, std::string_view noun, std::string_view prep,
                       std::string_view object);
VerbOutcome UnlockObject(Game& g, std::string_view noun, std::string_view prep,
                         std::string_view object);

}  // namespace plove
