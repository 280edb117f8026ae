// plove-check --play: the search run for the checker, with its progress
// line, its walkthrough file and its findings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/checks/check.h"
#include "toolkit/search/play_search.h"

namespace plove::toolkit {

// The default bounds, on the cores the search expands each level on:
// PLOVE_JOBS when it is set to a number above 0, else every core.
play::Limits DefaultLimits();

struct PlayRequest {
  play::Limits limits = DefaultLimits();
  std::string walkthrough;  // the file for the way to win, or ""
  std::string game;         // the game as the author named it
};

// Takes --shortest, or the value of --states, --time or --walkthrough;
// throws UsageError
// when it is no value the option takes.
void SetPlayOption(std::string_view option, const std::string& value, PlayRequest& r);

// Plays a description, or compiled files at path (a directory and the game
// name); throws std::runtime_error when the walkthrough cannot be written.
std::vector<Finding> PlayDescription(const GameDescription& d, const PlayRequest& r);
std::vector<Finding> PlayCompiled(const std::string& path, const GameDescription& d,
                                  const PlayRequest& r);

// Drops the static findings play settled: points that add up to more than
// max_score (alternatives that give points for one end, say) when play
// found max_score reachable and no more.
void SettleByPlay(std::vector<Finding>& found, const std::vector<Finding>& play);

}  // namespace plove::toolkit
