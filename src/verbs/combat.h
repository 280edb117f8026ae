// ATTACK, creature hostility and the per-turn counters.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void AttackVerb(Game& g, std::string_view noun, std::string_view prep, std::string_view object);
void HostileCreaturesTurn(Game& g);
void CreatureAttacks(Game& g, int creature);

}  // namespace plove
