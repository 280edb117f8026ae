#include "platform/terminal_type.h"

#include <curses.h>
#include <unistd.h>

// Last: terminfo's capability names are macros.
#include <term.h>

namespace plove {

// The entry is read on its own and let go again: curses would keep what it
// set up for a type it then refuses.
bool TerminalTypeCanDrawTheScreen(const char* term, std::string& whyNot) {
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    whyNot = std::string("the terminal type \"") + term + "\" is not known";
    return false;
  }
  char* cup = tigetstr("cup");
  bool addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0 &&
                     tigetflag("gn") <= 0;
  del_curterm(set_curterm(nullptr));
  if (!addressable)
    whyNot = std::string("the terminal type \"") + term + "\" cannot move the cursor";
  return addressable;
}

}  // namespace plove
