// QUIT's question and the score report.
#pragma once

#include "database/model.h"

namespace plove {

void ConfirmQuit(Game& g);
void ShowFinalScore(Game& g);

}  // namespace plove
