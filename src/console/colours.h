// The three colour pairs, the COLOR menu and the colour file.
#pragma once

#include "database/model.h"

namespace plove {

void LoadColours(Game& g);
// Writes the colour file; false (after saying so) when it cannot be written.
bool SaveColours(Game& g);
void ShowColourSamples(Game& g);
void ColourMenu(Game& g);

}  // namespace plove
