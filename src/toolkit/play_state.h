// A game state as the search keeps it: the values a save file holds, and the
// few more that play reads between two typed lines, as bytes. Two states are
// the same when they agree on every byte the game can read back; the turn
// count, the clock and counters that no command tests are left out of that
// comparison, as they change nothing that happens next.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/model.h"

namespace plove::toolkit::play {

using StateBytes = std::vector<std::uint8_t>;

// The layout of a game's states: which bytes count when two are compared.
class StateLayout {
 public:
  // Works out the bytes to compare from the game as loaded, its commands
  // included (what they test decides what is left out).
  explicit StateLayout(Game& g);

  StateBytes Capture(Game& g) const;
  void Restore(Game& g, const StateBytes& bytes) const;
  // The hash of the bytes that count.
  std::uint64_t Key(const StateBytes& bytes) const;
  std::size_t Size() const { return counts_.size(); }

 private:
  struct Span {
    std::size_t from, to;
  };
  std::vector<bool> counts_;  // by byte
  std::vector<Span> spans_;   // the runs of bytes that count
};

// Sets the game to a state between two typed lines: the values the bytes
// hold, and nothing left over from a line played before.
void EnterBetweenLines(Game& g, const StateLayout& layout, const StateBytes& state);

// A state as a difference from another of the same size: the bytes that
// differ, each with its place.
struct Difference {
  std::vector<std::uint32_t> changes;  // place << 8 | byte
};
Difference Differ(const StateBytes& base, const StateBytes& state);
StateBytes Apply(const StateBytes& base, const Difference& d);

}  // namespace plove::toolkit::play
