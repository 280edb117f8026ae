// The web build has no terminal: the page is its screen, and the same
// program run by Node plays in plain mode on standard input and output.
#include "platform/front_ends.h"

namespace plove {

bool StdioIsTerminal() {
  return false;
}

std::unique_ptr<Console> MakeTerminalConsole(std::string& whyNot) {
  whyNot = "the web build has no terminal";
  return nullptr;
}

std::unique_ptr<Console> MakeTerminalConsoleOn(std::FILE*, std::FILE*, std::string& whyNot) {
  return MakeTerminalConsole(whyNot);
}

}  // namespace plove
