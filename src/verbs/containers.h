// PUT into and beside things, and THROW.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void PutObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object);
void ThrowObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object);

}  // namespace plove
