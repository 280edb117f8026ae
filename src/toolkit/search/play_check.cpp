/*
 * Connects the checker's command line to the play search. Option values are collected into a
 * PlayRequest, whose limits steer the search while a progress line is redrawn on the terminal. The
 * outcome then becomes findings, and a checked win is also written out as a walkthrough. A game
 * file error during this is turned into a finding instead of ending the tool. Afterwards the
 * caller can use the play findings to drop static ones they disprove.
 */
#include "toolkit/search/play_check.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "database/loader.h"
#include "platform/command_line.h"
#include "toolkit/search/play_player.h"
#include "toolkit/search/play_report.h"

namespace plove::toolkit {

namespace {

// The progress line, on a terminal only: a pipe or a file gets the report
// alone.
class ProgressLine {
 public:
  ProgressLine() : shown_(isatty(STDERR_FILENO) == 1) {}
  // Erases the line when the play function is left, by return or exception, so that later output
  // starts on an empty line. Nothing is sent if no progress was drawn.
  ~ProgressLine() {
    if (drawn_) std::fputs("\r\033[K", stderr);
  }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Show(const play::Progress& p) {
    if (!shown_) return;
    // The carriage return redraws the same line, and the escape at the end clears what a longer
    // earlier text left behind.
    std::fprintf(stderr, "\rplaying: %ld states, depth %d, best score %d\033[K", p.states, p.depth,
                 p.bestScore);
    std::fflush(stderr);
    drawn_ = true;
  }

 private:
  bool shown_;
  bool drawn_ = false;
};

void WriteWay(const std::string& file, const play::Way& way) {
  std::string text;
  for (const std::string& line : way) text += line + "\n";
  WriteOutput(file, text);
}

// A game that stops with an error as it starts (its intro past the end of
// a damaged description file) has nothing to play.
std::vector<Finding> StoppedAtTheStart(const GameFileError& e) {
  return {Finding{{Place::Kind::Game, 0, "", 0},
                  "in play, the game stops with an error as it starts (\"" +
                      play::WithoutFolder(e.what()) + "\"), so nothing can be played"}};
}

std::vector<Finding> Reported(const GameDescription& d, const play::Outcome& o,
                              const PlayRequest& r, bool compiled) {
  play::ReportContext c{r.walkthrough, compiled ? r.game : "", r.limits.seed};
  // The file is written only for a win that was also checked. Otherwise the name is cleared in the
  // next step, so the report is not given a walkthrough file that was never written.
  if (o.won && o.checked && !r.walkthrough.empty()) WriteWay(r.walkthrough, o.walkthrough.way);
  if (!o.won || !o.checked) c.walkthroughFile.clear();
  return play::Report(d, o, c);
}

}  // namespace

// The match rests on the wording of the findings: "is reachable" in a play note and "add up to" in
// a static warning, both at max_score. Rewording either message means changing it here too.
void SettleByPlay(std::vector<Finding>& found, const std::vector<Finding>& play) {
  auto atMaxScore = [](const Finding& f) {
    return f.place.kind == Place::Kind::Header && f.place.field == "max_score";
  };
  const bool reachable = std::any_of(play.begin(), play.end(), [&](const Finding& f) {
    return f.note && atMaxScore(f) && f.what.find("is reachable") != std::string::npos;
  });
  if (!reachable) return;
  std::erase_if(found, [&](const Finding& f) {
    return !f.note && atMaxScore(f) && f.what.find("add up to") != std::string::npos;
  });
}

play::Limits DefaultLimits() {
  play::Limits limits;
  // hardware_concurrency may return 0 when the number of cores is unknown, hence the minimum of 1.
  limits.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // PLOVE_JOBS, as for every parallel step of the project.
  if (const char* jobs = std::getenv("PLOVE_JOBS")) {
    char* end = nullptr;
    long n = std::strtol(jobs, &end, 10);
    // The whole text must be a positive number: "8" gives 8 and "1000" is cut to 256, while "8x",
    // "0" and an empty value keep the core count.
    if (end != jobs && *end == '\0' && n > 0) limits.jobs = static_cast<int>(std::min(n, 256L));
  }
  return limits;
}

// The two options without a number return early; what remains is read as a number, and anything
// but --states sets the seconds.
void SetPlayOption(std::string_view option, const std::string& value, PlayRequest& r) {
  if (option == "--shortest") {
    r.limits.shortest = true;
    return;
  }
  if (option == "--walkthrough") {
    if (value.empty()) throw UsageError("--walkthrough needs a file name");
    r.walkthrough = value;
    return;
  }
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(value.c_str(), &end);
  bool whole = v == static_cast<double>(static_cast<long>(v));
  // Writing !(v > 0) also refuses NaN. "2.5" is taken for --time but not for --states, "1e3"
  // counts as 1000 for both, and "60s" fails on its trailing letter.
  if (value.empty() || *end != '\0' || errno != 0 || !(v > 0) || v > 1e9 ||
      (option == "--states" && !whole))
    throw UsageError("bad value \"" + value + "\" for " + std::string(option) + " (" +
                     (option == "--states" ? "a whole number of states above 0"
                                           : "a number of seconds above 0") +
                     ")");
  if (option == "--states")
    r.limits.states = static_cast<long>(v);
  else
    r.limits.seconds = v;
}

std::vector<Finding> PlayDescription(const GameDescription& d, const PlayRequest& r) {
  // Declared outside the try block, so it outlives the search callback that refers to it.
  ProgressLine line;
  try {
    play::Outcome o =
        play::SearchDescription(d, r.limits, [&](const play::Progress& p) { line.Show(p); });
    return Reported(d, o, r, false);
  } catch (const GameFileError& e) {
    return StoppedAtTheStart(e);
  }
}

// path is what the search opens; r.game is the name that the report receives.
std::vector<Finding> PlayCompiled(const std::string& path, const GameDescription& d,
                                  const PlayRequest& r) {
  ProgressLine line;
  try {
    play::Outcome o =
        play::Search(path, d, r.limits, [&](const play::Progress& p) { line.Show(p); });
    return Reported(d, o, r, true);
  } catch (const GameFileError& e) {
    return StoppedAtTheStart(e);
  }
}

}  // namespace plove::toolkit
