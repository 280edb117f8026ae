#include "platform/front_ends.h"
#include "platform/memory_console.h"

namespace plove {

std::unique_ptr<Console> MakePlainConsole(int, int) {
  return std::make_unique<MemoryConsole>(true);
}

}  // namespace plove
