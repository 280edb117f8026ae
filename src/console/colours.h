// The three colour pairs, the COLOR menu and the colour file.
#pragma once

#include "database/model.h"

namespace plove {

void LoadColours(Game& g);
// The colours a start begins with: the colour file's where the front end
// shows colours; a plain one has the defaults, and reads the file only if
// the COLOR menu opens, so a start in a pipe looks for no colour file.
void StartColours(Game& g);
// Writes the colour file; false (after saying so) when it cannot be written.
bool SaveColours(Game& g);
void ShowColourSamples(Game& g);
void ColourMenu(Game& g);

}  // namespace plove
