// OPEN, CLOSE, LOCK and UNLOCK, and the door answers.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void OpenObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object);
void CloseObject(Game& g, std::string_view noun);
void LockObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object);
void UnlockObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object);

}  // namespace plove
