// The library for programs: the fuzz input is typed lines, then (after a
// zero byte) bytes laid over a state. Each line is played on the demo, and
// the state copied out after it is put into a second game, which must give
// the same state back. Then the last state, the input's bytes laid over it
// and its hash made right again, goes into the second game: refused or
// taken, it must never crash it, and that game plays on.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "library/session.h"
#include "support.h"

namespace {

using plove::library::Fault;
using plove::library::LibraryError;
using plove::library::Session;

constexpr std::size_t kMostLines = 24;
constexpr std::size_t kHeader = 13;  // what the overlay leaves alone: the name and the game

struct Games {
  Session played, copy;
  Games()
      : played(plove::fuzz::InScratch("DEMO"), 1, plove::fuzz::Scratch()),
        copy(plove::fuzz::InScratch("DEMO"), 1, plove::fuzz::Scratch()) {}
};

bool DemoWritten() {
  plove::fuzz::MakeScratchDirectory();
  plove::fuzz::WriteDemoGame();
  return true;
}

// Made once, and ended with the process: what the games hold is freed
// before the leak check looks.
Games& Demo() {
  static bool written = DemoWritten();
  static Games games;
  static_cast<void>(written);
  return games;
}

// Plays a line; only a game that is over or a line too long may refuse it.
void Step(Session& s, std::string_view line) {
  try {
    s.Step(line);
  } catch (const LibraryError& e) {
    if (e.fault != Fault::Ended && e.fault != Fault::Argument)
      plove::fuzz::Finding(std::string("a line was refused: ") + e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Games& games = Demo();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t zero = input.find('\0');
  std::string_view typed = input.substr(0, zero);
  std::string_view overlay = zero == std::string_view::npos ? "" : input.substr(zero + 1);

  games.played.Reset();
  std::size_t lines = 0;
  for (std::size_t at = 0; at < typed.size() && lines < kMostLines; ++lines) {
    std::size_t end = std::min(typed.find('\n', at), typed.size());
    Step(games.played, typed.substr(at, end - at));
    at = end + 1;
    std::vector<std::uint8_t> state = games.played.State();
    games.copy.SetState(state.data(), state.size());
    if (games.copy.State() != state) plove::fuzz::Finding("a state put back comes out otherwise");
  }

  std::vector<std::uint8_t> state = games.played.State();
  for (std::size_t i = 0; i < overlay.size() && kHeader + i + 8 < state.size(); ++i)
    state[kHeader + i] ^= static_cast<std::uint8_t>(overlay[i]);
  std::uint64_t hash = plove::library::StateHash(state.data(), state.size() - 8);
  std::memcpy(state.data() + state.size() - 8, &hash, 8);
  try {
    games.copy.SetState(state.data(), state.size());
  } catch (const LibraryError& e) {
    if (e.fault != Fault::State) plove::fuzz::Finding(std::string("a state failed: ") + e.what());
    return 0;
  }
  Step(games.copy, "look");
  games.copy.ValidActions();
  return 0;
}
