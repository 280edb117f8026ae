// plove-check: reads a game and reports what will trouble a player, one
// warning a line, as a compiler does.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "flow/game_search.h"
#include "platform/command_line.h"
#include "platform/folders.h"
#include "toolkit/checks/check.h"
#include "toolkit/description/dumper.h"
#include "toolkit/description/format.h"
#include "toolkit/programs/program.h"
#include "toolkit/search/play_check.h"

namespace {

constexpr const char* kHelp =
    "Usage: plove-check [--quiet] [--play [--states N] [--time S] [--walkthrough FILE]\n"
    "                   [--shortest]] GAME.yaml\n"
    "       plove-check [--quiet] [--play ...] GAME\n"
    "\n"
    "Reads a game description (GAME.yaml) or a compiled game (GAME, the name\n"
    "of its files, with a directory in front when it is elsewhere) and prints\n"
    "what will go wrong in play, one warning a line:\n"
    "\n"
    "  FILE:LINE:COLUMN: warning: ...     for a description\n"
    "  GAME.DA2: room 14: warning: ...    for compiled files\n"
    "\n"
    "It looks for exits that lead nowhere, rooms and objects that cannot come\n"
    "into play, numbers and texts the game does not have, flags, counters and\n"
    "variables used on one side only, questions that cannot be answered,\n"
    "author commands that can never run, synonyms no player can type, a\n"
    "maximum score that does not add up, and games that cannot be won. The\n"
    "game is reasoned about on its map and its commands without playing it:\n"
    "findings are warnings, not proofs.\n"
    "\n"
    "With --play it also plays the game, with the interpreter itself and the\n"
    "random numbers of --seed 1, trying every sensible command in every state\n"
    "it reaches, breadth first: it reports the shortest way to win or why\n"
    "there is none, the best score, what no state ever shows and the deaths\n"
    "the player can reach. What it cannot decide within its bounds it says\n"
    "as \"not decided\".\n"
    "\n"
    "  -q, --quiet\n"
    "             print only the number of findings (warnings, not notes)\n"
    "  --play     play the game as well (a progress line on a terminal)\n"
    "  --states N stop playing after N states (default 3000000)\n"
    "  --time S   stop playing after S seconds (default 60)\n"
    "  --walkthrough FILE\n"
    "             write the way to win to FILE, one command a line, for\n"
    "             plove --plain --seed 1 GAME < FILE: the shortest win of\n"
    "             those with the best score\n"
    "  --shortest the walkthrough is the shortest win of any score\n"
    "  -h, --help print this text\n"
    "  --version  print the version\n"
    "\n"
    "GAME.yaml may be \"-\", a description on standard input.\n"
    "\n"
    "Exit status: 0 nothing found, 1 findings (or a standard output that\n"
    "cannot be written), 2 a game that cannot be read or a wrong command line,\n"
    "3 no findings, but play was not decided within its bounds.\n";

constexpr std::string_view kProgram = "plove-check";
// Play stopped at its bounds with nothing else to report: no finding, and
// no proof that there is none.
constexpr int kExitUndecided = 3;

// SetPlayOption fills request whether or not play is set, so --states, --time and --shortest are
// accepted without --play and then change nothing.
struct Options {
  bool quiet = false;
  bool play = false;
  plove::toolkit::PlayRequest request;
};

// more is taken by value so that a caller can hand over a vector it no longer needs; the order of
// its findings is kept.
void Append(std::vector<plove::toolkit::Finding>& to, std::vector<plove::toolkit::Finding> more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Compares from the last character backwards, ignoring letter case. The length test has to come
// first, because std::equal reads as many characters from s as end has.
bool EndsWith(const std::string& s, const std::string& end) {
  if (s.size() < end.size()) return false;
  return std::equal(end.rbegin(), end.rend(), s.rbegin(),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The cast to unsigned char matters: std::toupper is undefined for a negative char other than EOF.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The findings of a description, at their lines; throws on a mistake.
std::vector<plove::toolkit::Located> CheckDescription(const std::string& file, const Options& opt) {
  using namespace plove::toolkit;
  // The input is read once and kept as text, because it is parsed twice below and standard input
  // cannot be read again.
  const std::string text = plove::ReadInput(file);
  const std::string name = plove::InputName(file);
  GameDescription d;
  ReadDescription(name, text, d);
  // The second parse keeps the YAML tree, which LocateInDescription needs to turn a finding's
  // place into a line; d serves the checks and the play.
  Document doc = ParseYaml(name, text);
  std::vector<Finding> all = CheckGame(d);
  if (opt.play) {
    std::vector<Finding> play = PlayDescription(d, opt.request);
    // SettleByPlay has to run before the play findings are moved into all: it reads them to decide
    // which static findings to drop.
    SettleByPlay(all, play);
    Append(all, std::move(play));
  }
  std::vector<Located> found;
  for (const Finding& f : all) found.push_back(LocateInDescription(doc, f));
  return found;
}

// The findings of compiled files, by file and record; throws when the
// game is not there or cannot be read.
std::vector<plove::toolkit::Located> CheckCompiled(const std::string& argument,
                                                   const Options& opt) {
  using namespace plove::toolkit;
  std::string game = argument;
  // A game file named in full stands for its game.
  for (const char* extension : {".D$$", ".DA1", ".DA2", ".DA3", ".DA4", ".DA5"})
    if (EndsWith(game, extension)) game.resize(game.size() - 4);
  // Each extension above is four characters long, so "castle.DA2" has become "castle" here. This
  // form is kept for the error message, which tells where that name was looked for.
  const std::string named = game;
  game = plove::LocateGame(named);
  std::size_t slash = game.rfind('/');
  // Splits the located path: "games/castle" gives "games" and "CASTLE", plain "castle" gives "."
  // and "CASTLE". A slash at position 0 is kept, so that "/castle" is looked up in "/" and not in
  // an empty directory.
  std::string dir = slash == std::string::npos ? "." : game.substr(0, slash == 0 ? 1 : slash);
  std::string name = Upper(slash == std::string::npos ? game : game.substr(slash + 1));
  // Gives the real path of one of the game's files, whatever its letter case. When the game has no
  // directory part, a leading "./" that comes from dir is removed, so findings name the file as
  // plainly as the user did.
  auto path = [&](std::string_view extension) {
    std::string found = plove::FindFileIgnoringCase(dir, name + std::string(extension));
    if (slash == std::string::npos && found.rfind("./", 0) == 0) found.erase(0, 2);
    return found;
  };
  // An argument that ends in a slash leaves an empty name. Otherwise the .D$$ file alone decides
  // whether the game exists; the other files are not tested here.
  if (name.empty() || !plove::FileExists(path(".D$$")))
    throw std::runtime_error("no game " + argument + " found (a description GAME.yaml, or the " +
                             "compiled files GAME.D$$, GAME.DA1 ...): " +
                             plove::WhereLookedFor(named, plove::InstalledGameSearch()));
  GameDescription d;
  DumpGame(game, d);
  std::vector<Finding> all = CheckGame(d);
  if (opt.play) {
    // opt is const, so the request is copied to add the game's name. That is the argument as
    // typed, for the report, while the search itself opens the located path in game.
    PlayRequest r = opt.request;
    r.game = argument;
    std::vector<Finding> play = PlayCompiled(game, d, r);
    SettleByPlay(all, play);
    Append(all, std::move(play));
  }
  std::vector<Located> found;
  for (const Finding& f : all) found.push_back(LocateInGameFiles(path, d, f));
  return found;
}

// Whatever is neither standard input nor named .yaml or .yml is taken for a compiled game, without
// looking at its content.
bool IsDescription(const std::string& game) {
  return plove::IsStandardStream(game) || EndsWith(game, ".yaml") || EndsWith(game, ".yml");
}

// Reads the command line, collects located findings from one of the two checkers, sorts and prints
// them, and derives the exit status from them. Errors are thrown and left to RunTool, so the
// return value speaks only of findings.
int Check(int argc, char** argv) {
  Options opt;
  std::vector<std::string> games;
  for (const plove::Argument& a : plove::ReadArguments(argc, argv,
                                                       {{"-h", "--help"},
                                                        {"", "--version"},
                                                        {"-q", "--quiet"},
                                                        {"", "--play"},
                                                        {"", "--states", true},
                                                        {"", "--time", true},
                                                        {"", "--shortest"},
                                                        {"", "--walkthrough", true}})) {
    // Help and version return from inside the loop, before the count of games is tested, so they
    // work without a game name.
    if (a.option == "--help") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (a.option == "--version") {
      std::printf("plove-check %s\n", PLOVE_VERSION);
      return 0;
    }
    if (a.option == "--quiet")
      opt.quiet = true;
    else if (a.option == "--play")
      opt.play = true;
    else if (!a.option.empty())
      plove::toolkit::SetPlayOption(a.option, a.value, opt.request);
    else
      games.push_back(a.value);
  }
  if (games.size() != 1)
    throw plove::toolkit::WrongArguments(kProgram, "plove-check [--quiet] GAME.yaml|GAME");
  // Tested after the loop, so --walkthrough may stand before --play on the command line.
  if (!opt.request.walkthrough.empty() && !opt.play)
    throw plove::UsageError("--walkthrough needs --play, which finds the way to win");
  std::vector<plove::toolkit::Located> found =
      IsDescription(games[0]) ? CheckDescription(games[0], opt) : CheckCompiled(games[0], opt);
  // Orders by line, then column: 3:9 comes before 4:1. The sort is stable, so findings at the same
  // position keep the order in which the checks gave them, with static findings ahead of those
  // from play.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  std::size_t warnings = 0;
  bool undecided = false;
  for (const auto& f : found) {
    // Notes are printed but do not count as warnings, yet a note can still mark the run as
    // undecided.
    if (!f.note) ++warnings;
    undecided = undecided || f.undecided;
  }
  if (opt.quiet)  // the findings that count, as the exit status does: no notes
    std::printf("%zu\n", warnings);
  else
    for (const auto& f : found) std::printf("%s\n", f.text.c_str());
  // Warnings outrank an undecided play: two warnings with undecided set give 1, while undecided
  // with no warning gives 3. Notes alone give 0.
  return warnings > 0 ? 1 : undecided ? kExitUndecided : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A game that cannot be read is 2: 1 says there are findings.
  return plove::toolkit::RunTool(
      kProgram, [&] { return Check(argc, argv); }, plove::kExitUsage);
}
