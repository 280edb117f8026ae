// The turn count, the clock and the score: figures kept in the model, for
// the verbs, the author's commands and the status line alike.
#pragma once

#include "database/model.h"

namespace plove {

void AdvanceClock(Game& g);
void RefundTurn(Game& g);
void NormaliseClock(Game& g);
// The clock as the status line shows it ("9:05 AM", "0905 Hours").
Line FormatClock(Game& g);
std::int16_t CurrentScore(Game& g);

}  // namespace plove
