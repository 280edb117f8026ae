// Reading a compiled game back into a game description.
#pragma once

#include <stdexcept>
#include <string>

#include "toolkit/description/description.h"

namespace plove::toolkit {

struct DumpError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Loads the game named by argument (a game name, with a directory if it is
// elsewhere; letter case does not matter) into d. Throws DumpError.
void DumpGame(const std::string& argument, GameDescription& d);

}  // namespace plove::toolkit
