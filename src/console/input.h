// Line input with echo, backspace and cursor-key movement.
#pragma once

#include <optional>

#include "database/model.h"

namespace plove {

// Reads one typed line (at most 80 characters kept), upper case. Throws
// EndOfInput when the input ends before anything was typed.
Line ReadCommandLine(Game& g);
// The same, but nothing at that end of input, with no exception: the end
// of every piped game, met without the cost of unwinding.
std::optional<Line> ReadCommandLineUnlessEnded(Game& g);
// Reads a whole line from standard input, without the line editor (the
// death prompt and the debug questions).
Line ReadWholeLine(Game& g);
// The KEYS command: the table of cursor keys.
void ShowKeysHelp(Game& g);

}  // namespace plove
