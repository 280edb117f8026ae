#include "commands/actions.h"

namespace plove {

bool IsActionCode(int code) { return code >= 101 && code <= 189; }
void RunAction(Game&, int, int, int, const TokenContext&) {}
void MoveObject(Game&, int, int) {}

}  // namespace plove
