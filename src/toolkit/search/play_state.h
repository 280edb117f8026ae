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
  // Sets every value of the game from the bytes.
  void Restore(Game& g, const StateBytes& bytes) const;
  // Whether the bytes hold only values the game can: a truth 0 or 1, a
  // word no longer than its room. The search's own states always do; bytes
  // from outside (the library's) are asked first.
  bool Holds(const StateBytes& bytes) const;

  // Values of a state, by their number (in the order of their bytes).
  using Changes = std::vector<std::uint32_t>;
  // The values whose bytes differ between two states.
  void Differing(const StateBytes& a, const StateBytes& b, Changes& out) const;

  // A copy of the game's memory where the state's values lie, taken when
  // the game was in a state: what differs from it since is found by
  // comparing memory in blocks, and only the values in a block that
  // differs are compared with the state.
  struct Shadow {
    std::vector<std::uint8_t> memory;   // by place within Game
    std::vector<std::uint32_t> blocks;  // those found differing, to copy again
  };
  void TakeShadow(const Game& g, Shadow& shadow) const;
  // The values that differ between the game now and the state the shadow
  // was taken in: what a command changed.
  void ChangedSince(const Game& g, Shadow& shadow, const StateBytes& state, Changes& out) const;
  // The same when the game's own record of what it edited tells which
  // rooms, nouns and creatures a command changed (objects, by number): the
  // game-wide values are found through the shadow, the records' by
  // comparing those objects' values alone.
  void ChangedIn(const Game& g, Shadow& shadow, const StateBytes& state,
                 const std::vector<int>& objects, Changes& out) const;
  // After the game went back to the shadow's state: its blocks agree again.
  void Resync(const Game& g, Shadow& shadow) const;
  // After values were set: the shadow follows them.
  void Follow(const Game& g, const Changes& set, Shadow& shadow) const;
  // Sets the changed values of the game from a state: the way back to a
  // state costs what was changed.
  void RestoreChanged(Game& g, const StateBytes& state, const Changes& changed) const;
  // The game's own bytes of the changed values written over a copy of the
  // state: the game as it is now.
  void Patch(const Game& g, const Changes& changed, StateBytes& state) const;

  // Appends the difference from the start of the game as it is, from that
  // of the state it was in (sorted by place) and the values changed since.
  void ChildChanges(const Game& g, const StateBytes& start, const std::uint32_t* fromStart,
                    std::size_t count, const Changes& changed,
                    std::vector<std::uint32_t>& out) const;

  // The fingerprint of a state: a sum over the bytes that count of a
  // 64-bit number for each place and value, so that it follows a change
  // from the bytes changed alone.
  std::uint64_t Key(const StateBytes& bytes) const;
  // The fingerprint of the game as it is, from the state's and the values
  // changed since.
  std::uint64_t KeyAfter(const Game& g, const StateBytes& state, std::uint64_t key,
                         const Changes& changed) const;
  // Whether the values changed, among those that count, are the bonus
  // score alone.
  bool ScoreAloneChanged(const Changes& changed) const;
  std::size_t Size() const { return size_; }

 private:
  struct Field {
    std::uint32_t inGame;  // the value's place within Game
    std::uint32_t at;      // and in the bytes
    std::uint16_t size;    // in the bytes
    bool word;             // a Word: its length, then its characters
    bool location;         // a Location field, which the place index follows
    bool counts;           // its bytes count when states are compared
    bool truth;            // a bool: 0 or 1
    std::int16_t owner;    // the room, noun or creature it belongs to; 0: the game
  };
  // Neighbouring values that lie side by side in the game as in the bytes.
  struct Run {
    std::uint32_t inGame, at, size;
    std::uint32_t first, last;  // its fields
  };
  class Mapper;
  void Encode(const Game& g, const Field& f, std::uint8_t* to) const;
  void ScanSpans(const Game& g, Shadow& shadow, const StateBytes& state,
                 const std::vector<std::pair<std::uint32_t, std::uint32_t>>& spans,
                 bool gameWideOnly, Changes& out) const;
  void RestoreField(Game& g, const Field& f, const StateBytes& bytes) const;
  static void RecordsWritten(Game& g, bool moved);

  static constexpr std::uint32_t kBlock = 64, kBlocksInSpan = 8;
  std::vector<Field> fields_;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> fieldAt_;  // by byte of a state: its value
  // The blocks of the game's memory that hold values, in order, and for
  // each block the values in it: blockFields_[blockStart_[b] ...].
  std::vector<std::pair<std::uint32_t, std::uint32_t>> spansHeld_;  // runs of them
  std::vector<std::pair<std::uint32_t, std::uint32_t>> gameSpans_;  // of game-wide values
  std::vector<std::vector<std::uint32_t>> ownFields_;               // by object: its values
  std::vector<std::uint32_t> blockStart_, blockFields_;
  std::size_t size_ = 0;
  std::uint32_t bonus_ = 0;  // the bonus score's field
};

// Sets the game to a state between two typed lines: the values the bytes
// hold, and nothing left over from a line played before.
void EnterBetweenLines(Game& g, const StateLayout& layout, const StateBytes& state);

// A state as its differences from another of the same size, each byte
// that differs as place << 8 | byte, in the order of the places: out is
// base with the changes applied.
void ApplyInto(const StateBytes& base, const std::uint32_t* changes, std::size_t count,
               StateBytes& out);

}  // namespace plove::toolkit::play
