#include "flow/debug.h"

namespace plove {

bool IsDebugCommand(std::string_view) { return false; }
void RunDebugCommand(Game&, std::string_view) {}

}  // namespace plove
