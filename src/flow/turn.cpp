#include "flow/turn.h"

namespace plove {

void AdvanceClock(Game&) {}
void RefundTurn(Game&) {}
void NormaliseClock(Game&) {}
Line FormatClock(Game&) { return {}; }
std::int16_t CurrentScore(Game&) { return 0; }
void DrawStatusLine(Game&) {}
void ShowPrompt(Game&) {}

}  // namespace plove
