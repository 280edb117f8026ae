#include "flow/main_loop.h"

namespace plove {

int RunGame(Game&, const GameArguments&) { return 0; }
void StartGame(Game&, const GameArguments&) {}
void PlayTypedLine(Game&) {}

}  // namespace plove
