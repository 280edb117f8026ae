// TURN, PUSH, PULL, PLAY and CHANGE_LOCATIONS, with the rooms' key actions.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void TurnVerb(Game& g, std::string_view noun, std::string_view prep, std::string_view object);
void PushVerb(Game& g, std::string_view noun, std::string_view prep, std::string_view object);
void PullVerb(Game& g, std::string_view noun, std::string_view prep, std::string_view object);
void PlayVerb(Game& g, std::string_view noun);
void ChangeLocationsVerb(Game& g, std::string_view noun);

}  // namespace plove
