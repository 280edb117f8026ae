#include <unistd.h>

#include "platform/front_ends.h"

namespace plove {

std::unique_ptr<Console> MakeTerminalConsole(std::string& whyNot) {
  whyNot = "the terminal front end is not built yet";
  return nullptr;
}

bool StdioIsTerminal() {
  return isatty(0) && isatty(1);
}

}  // namespace plove
