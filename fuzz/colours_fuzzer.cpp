// The colour file reader: the fuzz input is the demo's colour file. It
// loads into some palette (a damaged file leaves the defaults where it
// is damaged), which shows, saves, and loads again to the same palette.
#include <cstdint>
#include <string>

#include "console/colours.h"
#include "console/window.h"
#include "database/model.h"
#include "platform/memory_console.h"
#include "support.h"

namespace {

bool SamePalette(const plove::Colours& a, const plove::Colours& b) {
  return a.NormalFore == b.NormalFore && a.NormalBack == b.NormalBack &&
         a.HighlightFore == b.HighlightFore && a.HighlightBack == b.HighlightBack &&
         a.StatusFore == b.StatusFore && a.StatusBack == b.StatusBack;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plove::fuzz::MakeScratchDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plove;
  fuzz::WriteFile("DEMO.CLR", std::string_view(reinterpret_cast<const char*>(data), size));

  MemoryConsole screen(false);
  fuzz::GameInPlace game;
  Game& g = *game;
  g.Io = &screen;
  g.GameName = "DEMO";
  g.SaveDir = fuzz::Scratch();
  LoadColours(g);
  UseNormalColours(g);
  ClearWindow(g);
  ShowColourSamples(g);

  Colours loaded = g.Palette;
  if (!SaveColours(g)) fuzz::Finding("the colour file cannot be written");
  LoadColours(g);
  if (!SamePalette(g.Palette, loaded)) fuzz::Finding("a saved palette loads as another");
  return 0;
}
