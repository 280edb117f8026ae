// The turn, the clock, the score and the status line.
#pragma once

#include "database/model.h"

namespace plove {

void AdvanceClock(Game& g);
void RefundTurn(Game& g);
void NormaliseClock(Game& g);
// The clock as the status line shows it ("9:05 AM", "0905 Hours").
Line FormatClock(Game& g);
std::int16_t CurrentScore(Game& g);
void DrawStatusLine(Game& g);
void ShowPrompt(Game& g);

}  // namespace plove
