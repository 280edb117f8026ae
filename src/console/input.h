// Line input with echo, backspace and cursor-key movement.
#pragma once

#include "database/model.h"

namespace plove {

// Reads one typed line (at most 80 characters kept), upper case.
Line ReadCommandLine(Game& g);
// Reads a whole line from standard input, without the line editor (the
// death prompt and the debug questions).
Line ReadWholeLine(Game& g);
// The KEYS command: the table of cursor keys.
void ShowKeysHelp(Game& g);

}  // namespace plove
