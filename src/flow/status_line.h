// The status line and the prompt.
#pragma once

#include "database/model.h"

namespace plove {

void DrawStatusLine(Game& g);
void ShowPrompt(Game& g);

}  // namespace plove
