#include "verbs/food_light.h"

namespace plove {

void EatObject(Game&, std::string_view) {}
void DrinkObject(Game&, std::string_view) {}
void ConsumeObject(Game&, std::string_view) {}
void LightObject(Game&, std::string_view) {}
void ExtinguishObject(Game&, std::string_view) {}

}  // namespace plove
