// QUIT's question and the score report.
#pragma once

#include "database/model.h"

namespace plove {

// QUIT's question; true when the player quits.
bool ConfirmQuit(Game& g);
void ShowFinalScore(Game& g);

}  // namespace plove
