/*
 * Both functions have empty bodies and leave the game untouched.
 */
#include "flow/endgame.h"

namespace plove {

void ConfirmQuit(Game&) {}
void ShowFinalScore(Game&) {}

}  // namespace plove
