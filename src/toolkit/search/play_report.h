// What the search found, as the checker's findings at their places in the
// game: the way to win or why there is none, the best score, what no state
// ever shows, and the deaths the player can reach.
#pragma once

#include <string>
#include <vector>

#include "toolkit/checks/check.h"
#include "toolkit/search/play_search.h"

namespace plove::toolkit::play {

struct ReportContext {
  std::string walkthroughFile;  // where the way to win was written, or ""
  std::string game;             // the game as plove is told to play it
  std::uint32_t seed = 1;
};

std::vector<Finding> Report(const GameDescription& d, const Outcome& o, const ReportContext& c);

}  // namespace plove::toolkit::play
