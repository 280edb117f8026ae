// The save file reader: the fuzz input is a save file, restored into the
// demo just after it has started. A refused file must leave the game as
// it was; a restored game must save and restore again to the same state,
// and play on.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "database/model.h"
#include "database/saved_state.h"
#include "flow/main_loop.h"
#include "platform/console.h"
#include "platform/memory_console.h"
#include "support.h"
#include "verbs/saving.h"

namespace {

using plove::Game;

// The demo as started, kept from run to run while restores are refused:
// a refused restore leaves the game as it was (which each run checks), so
// starting it again would only cost time.
plove::fuzz::GameInPlace* started = nullptr;
plove::MemoryConsole* screen = nullptr;

template <typename T>
void Append(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The records of a table, without what it counts of itself.
template <typename Table>
void AppendRecords(std::string& out, const Table& table) {
  out.append(reinterpret_cast<const char*>(table.data()), sizeof table[0] * table.size());
}

// The whole game as bytes, texts with whatever lies past their ends: a
// refused restore must not have written anything. Into s, which keeps its
// room from run to run.
void Memory(const Game& g, std::string& s) {
  s.clear();
  AppendRecords(s, g.Rooms);
  AppendRecords(s, g.Nouns);
  AppendRecords(s, g.Creatures);
  Append(s, g.Flags);
  Append(s, g.Counters);
  Append(s, g.Variables);
  for (std::int16_t v : {g.TurnCount, g.Hour, g.Minute, g.BonusScore, g.TreasureRoom, g.MaxScore,
                         g.SpareValue, g.CarriedCount, g.WornCount, g.PlayerRoom})
    Append(s, v);
  for (std::uint8_t v : {g.StatusMode, g.MaxMinutesPerTurn, g.SaveCount, g.RestoreCount})
    Append(s, v);
  for (bool v : {g.IsPM, g.Clock24, g.Verbose, g.PlayerDead}) Append(s, v);
}

// The values a save file keeps, as its own list walks them, but the count
// of restores, which every restore adds to.
class SavedBytes {
 public:
  SavedBytes(std::string& out, const std::uint8_t* restores) : out_(out), restores_(restores) {}
  void Number(const std::int16_t& v) { Append(out_, v); }
  void Byte(const std::uint8_t& v) {
    if (&v != restores_) Append(out_, v);
  }
  void Room(const std::int16_t& v, int) { Append(out_, v); }
  void Bool(const bool& v, std::string_view, std::string_view) { Append(out_, v); }
  void Text(const plove::Word& v) {
    out_ += v.view();
    out_ += '\n';
  }

 private:
  std::string& out_;
  const std::uint8_t* restores_;
};

std::string Saved(Game& g) {
  std::string s;
  SavedBytes bytes(s, &g.RestoreCount);
  plove::VisitSavedState(g, bytes);
  return s;
}

// Where two states first differ, for the finding's message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "state byte " + std::to_string(i) + " of " + std::to_string(a.size());
}

void PlayOn(Game& g) {
  screen->TypeKeys("look\rinventory\rget all\rnorth\r");
  try {
    plove::Played line = plove::Played::GoesOn;
    while (!plove::MainLoopEnds(g, line)) line = plove::PlayTypedLine(g);
  } catch (const plove::EndOfInput&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plove::fuzz::MakeScratchDirectory();
  plove::fuzz::WriteDemoGame();
  screen = new plove::MemoryConsole(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plove;
  fuzz::WriteFile("FUZZ.SAV", std::string_view(reinterpret_cast<const char*>(data), size));
  screen->ClearTranscript();
  while (screen->KeysLeft() > 0) screen->ReadKey();  // what the last run left unread
  if (!started) {
    started = new fuzz::GameInPlace;
    Game& g = **started;
    g.Io = screen;
    g.SaveDir = fuzz::Scratch();
    g.Opt.Plain = true;
    g.Opt.HasSeed = true;
    if (!StartGame(g, fuzz::InScratch("DEMO"))) fuzz::Finding("the demo does not start");
  }
  Game& g = **started;
  static std::string before, after;
  Memory(g, before);
  if (!RestoreFromFile(g, "FUZZ")) {
    Memory(g, after);
    if (after != before)
      fuzz::Finding("a refused save file changed the game: " + FirstDifference(after, before));
    return 0;
  }
  std::unique_ptr<fuzz::GameInPlace> ending(started);  // the next run starts afresh
  started = nullptr;

  // What was restored saves and restores again to the same state.
  screen->TypeKeys("AGAIN\r");
  SaveGame(g);
  std::string saved = Saved(g);
  std::uint8_t restores = g.RestoreCount;
  if (!RestoreFromFile(g, "AGAIN")) fuzz::Finding("a restored game saved a file it cannot restore");
  if (Saved(g) != saved || g.RestoreCount != static_cast<std::uint8_t>(restores + 1))
    fuzz::Finding("a save of a restored game restores to another state: " +
                  FirstDifference(Saved(g), saved));
  PlayOn(g);
  return 0;
}
