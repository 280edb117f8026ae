// What a built-in verb leaves for the rest of the typed line.
#pragma once

#include <cstdint>

namespace plove {

enum class VerbOutcome : std::uint8_t {
  Done,
  RestOfLineDropped,  // a refusal that leaves the rest of the line without sense
  QuitTakenBack,      // QUIT, answered no: the game goes on
};

}  // namespace plove
