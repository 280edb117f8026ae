// EAT and DRINK (with poison), LIGHT and EXTINGUISH.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void EatObject(Game& g, std::string_view word);
void DrinkObject(Game& g, std::string_view word);
void ConsumeObject(Game& g, std::string_view word);
void LightObject(Game& g, std::string_view word);
void ExtinguishObject(Game& g, std::string_view word);

}  // namespace plove
