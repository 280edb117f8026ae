// FIRE and SHOOT.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void ShootAt(Game& g, std::string_view noun, std::string_view prep, std::string_view object);

}  // namespace plove
