#include "flow/compound_lines.h"

#include <algorithm>

namespace plove {

namespace {

bool IsLineEndNoise(char c) {
  return c == ' ' || c == '.' || c == ';' || c == ',';
}

bool IsAgain(const Line& line) {
  return line == "AGAIN" || line == "G";
}

}  // namespace

void TrimLineEnd(Line& line) {
  while (!line.empty() && IsLineEndNoise(line.back())) line.pop_back();
}

// AGAIN repeats the last command. As a later part of a compound line the
// remembered command is this very line, which would play for ever, so
// there it repeats the sub-command just before it.
void RepeatForAgain(Game& g) {
  if (!IsAgain(g.InputLine)) {
    g.LastCommand = g.InputLine;
  } else if (g.CompoundSeen) {
    g.InputLine = g.SubCommand;
    g.LastCommand = g.SubCommand;
  } else {
    g.InputLine = g.LastCommand;
  }
}

// Splits off the part before the first " THEN " or " AND ". The rest
// starts five characters on for both words, so after " THEN " it keeps
// one leading blank.
void SplitOffSubCommand(Game& g) {
  std::size_t then = g.InputLine.find(" THEN ");
  std::size_t andAt = g.InputLine.find(" AND ");
  std::size_t p = std::min(then, andAt);
  if (p == std::string_view::npos) {
    g.SubCommand = g.InputLine;
    g.CompoundLine = false;
    return;
  }
  g.CompoundLine = true;
  g.CompoundSeen = true;
  g.SubCommand = g.InputLine.view().substr(0, p);
  g.InputLine = Line(g.InputLine.view().substr(p + 5));
}

}  // namespace plove
