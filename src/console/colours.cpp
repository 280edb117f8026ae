#include "console/colours.h"

namespace plove {

void LoadColours(Game&) {}
bool SaveColours(Game&) { return true; }
void ShowColourSamples(Game&) {}
void ColourMenu(Game&) {}

}  // namespace plove
