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

// The layout of a game's states: where each value lies in the game and in
// the bytes, and which bytes count when two states are compared. It holds
// places within a Game, not pointers, so one layout serves every copy of
// the same game (each worker of a parallel search plays its own).
class StateLayout {
 public:
  // Works out the bytes to compare from the game as loaded, its commands
  // included (what they test decides what is left out).
  explicit StateLayout(Game& g);

  StateBytes Capture(const Game& g) const;
  void CaptureInto(const Game& g, StateBytes& out) const;
  // Sets every value of the game from the bytes.
  void Restore(Game& g, const StateBytes& bytes) const;
  // Sets the values whose bytes differ between the state the game is in
  // (now, as captured) and the state wanted: a command changes a few, so
  // going back costs what it changed.
  void RestoreChanged(Game& g, const StateBytes& now, const StateBytes& wanted) const;
  // The hash of the bytes that count.
  std::uint64_t Key(const StateBytes& bytes) const;
  // Whether two states differ in the bonus score alone, among the bytes
  // that count.
  bool DifferInScoreAlone(const StateBytes& a, const StateBytes& b) const;
  std::size_t Size() const { return size_; }

 private:
  struct Field {
    std::uint32_t inGame;  // the value's place within Game
    std::uint32_t at;      // and in the bytes
    std::uint16_t size;    // in the bytes
    bool word;             // a Word: its length, then its characters
    bool location;         // a Location field, which the place index follows
  };
  struct Span {
    std::size_t from, to;
  };
  class Mapper;
  void RestoreField(Game& g, const Field& f, const StateBytes& bytes) const;
  static void RecordsWritten(Game& g, bool moved);

  std::vector<Field> fields_;
  std::vector<std::uint32_t> fieldAt_;  // by byte: its field
  std::vector<Span> spans_;             // the runs of bytes that count
  std::size_t size_ = 0;
  Span bonus_{0, 0};  // the bonus score's bytes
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
// The same, appended to a list of changes; gives how many were added.
std::size_t AppendDifference(const StateBytes& base, const StateBytes& state,
                             std::vector<std::uint32_t>& changes);
StateBytes Apply(const StateBytes& base, const Difference& d);
// Sets out to base with the changes applied.
void ApplyInto(const StateBytes& base, const std::uint32_t* changes, std::size_t count,
               StateBytes& out);

}  // namespace plove::toolkit::play
