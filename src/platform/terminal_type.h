// Whether the terminal type named by TERM can show the full screen, found
// from its terminfo entry before curses takes the terminal.
#pragma once

#include <string>

namespace plove {

// True when the type is known and can put the cursor anywhere (not
// "dumb", not a printing terminal); else false with the reason in whyNot.
bool TerminalTypeCanDrawTheScreen(const char* term, std::string& whyNot);

}  // namespace plove
