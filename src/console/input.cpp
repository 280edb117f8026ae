#include "console/input.h"

namespace plove {

Line ReadCommandLine(Game&) { return {}; }
Line ReadWholeLine(Game&) { return {}; }
void ShowKeysHelp(Game&) {}

}  // namespace plove
