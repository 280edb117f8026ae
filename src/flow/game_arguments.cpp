#include "flow/game_arguments.h"

#include "console/window.h"
#include "database/text.h"

namespace plove {

namespace {

constexpr std::size_t kArgumentLength = 22;

Word ArgumentWord(const std::string& arg) {
  Word w(std::string_view(arg).substr(0, kArgumentLength));
  TrimUpper(w);
  return w;
}

// The old ways of asking for the usage text in place of a game.
bool IsUsageWord(const Word& w) {
  return w == "?" || w == "HELP";
}

bool IsBiosSwitch(const std::string& arg) {
  Word w = ArgumentWord(arg);
  return w == "/B" || w == "B";
}

}  // namespace

bool AsksForUsage(const GameArguments& args) {
  return args.args.size() == 1 && IsUsageWord(ArgumentWord(args.args[0]));
}

bool ParseCommandLine(const GameArguments& args, std::string& game) {
  const std::vector<std::string>& a = args.args;
  std::size_t count = a.size();
  std::string first = count > 0 ? a[0] : std::string();
  std::string second = count > 1 ? a[1] : std::string();
  if (count > 0 && IsBiosSwitch(first)) {
    first = second;
    --count;
  }
  if (count > 0 && a.size() > 1 && IsBiosSwitch(a[1])) --count;
  Word word = ArgumentWord(first);
  if (count != 1 || IsUsageWord(word)) return false;
  // The argument may name a directory too, so it is kept whole; the
  // loader takes the game name from it.
  std::size_t b = first.find_first_not_of(' ');
  std::size_t e = first.find_last_not_of(' ');
  game = b == std::string::npos ? std::string() : first.substr(b, e - b + 1);
  return true;
}

void ShowUsage(Game& g) {
  for (std::string_view line : kUsageLines) {
    if (line.empty()) {
      WriteLineEnd(g);  // an empty line, not one holding a blank
    } else {
      PrintLine(g, {line});
    }
  }
  g.Io->Flush();
}

}  // namespace plove
