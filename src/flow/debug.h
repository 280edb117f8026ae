// The author's debug commands.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

// Whether line is one of the seven listing and moving commands.
bool IsDebugCommand(std::string_view line);
// Runs one of them (the caller checks that debug mode is on).
void RunDebugCommand(Game& g, std::string_view line);

}  // namespace plove
