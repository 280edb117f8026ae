// QUIT's question and the score report.
#pragma once

#include "database/model.h"

namespace plove {

// QUIT's question; true when the player quits.
bool ConfirmQuit(Game& g);
void ShowFinalScore(Game& g);
// The most the game can give: the header's figure, or the points of
// everything in it not named "none" when the header gives none.
std::int16_t PossibleScore(Game& g);

}  // namespace plove
