// The game's own command line: the game name and the old "/B" switch (our
// "--" options are taken out before, in main.cpp), and its usage text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/model.h"

namespace plove {

// The game's own arguments (our "--" options already taken out): the game
// name and the optional "/B" switch.
struct GameArguments {
  std::vector<std::string> args;
};

// The usage text, line by line ("" is an empty line).
constexpr std::array<std::string_view, 3> kUsageLines = {
    "", "Command format: PLOVE filename",
    " (where \"filename\" is 1..8 characters. Do not specify any file extension."};

// The game argument of the command line; false when there is not one game
// (the usage text is due, or the command line is wrong).
bool ParseCommandLine(const GameArguments& args, std::string& game);
// Whether the one argument asks for the usage text ("?" or "HELP").
bool AsksForUsage(const GameArguments& args);
// The usage text on the game's screen.
void ShowUsage(Game& g);

}  // namespace plove
