#include "verbs/combat.h"

namespace plove {

void AttackVerb(Game&, std::string_view, std::string_view, std::string_view) {}
void HostileCreaturesTurn(Game&) {}
void CreatureAttacks(Game&, int) {}

}  // namespace plove
