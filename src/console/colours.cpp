#include "console/colours.h"

#include <string>

#include "console/window.h"
#include "database/loader.h"
#include "platform/atomic_writer.h"
#include "platform/text_file.h"

namespace plove {

namespace {

constexpr int kForegrounds = 16;
constexpr int kBackgrounds = 8;

std::string ColourFileName(const Game& g) {
  return g.GameName.str() + ".CLR";
}

// The six colours in the order of the colour file.
std::array<std::uint8_t*, 6> FileOrder(Colours& p) {
  return {&p.NormalFore,    &p.NormalBack, &p.HighlightFore,
          &p.HighlightBack, &p.StatusFore, &p.StatusBack};
}

// The number at the start of a line (blanks and a sign allowed before it,
// anything after it ignored), as its low eight bits; false for no number.
bool LeadingNumber(std::string_view line, std::uint8_t& value) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string_view::npos) return false;
  bool negative = line[i] == '-';
  if (line[i] == '-' || line[i] == '+') ++i;
  std::uint8_t v = 0;
  std::size_t digits = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i, ++digits) {
    v = static_cast<std::uint8_t>(v * 10 + (line[i] - '0'));
  }
  if (digits == 0) return false;
  value = negative ? static_cast<std::uint8_t>(-v) : v;
  return true;
}

struct MenuLine {
  int col, row;
  std::string_view text;
};
constexpr MenuLine kMenu[] = {
    {30, 2, "Color Selection Menu"},
    {5, 5, "Use function keys F1 - F8 to change/save colors:"},
    {5, 7, "F1: Status Line Text              F5: Highlighted Text"},
    {5, 8, "F2: Status Line Background        F6: Highlighted Text Background"},
    {5, 9, "F3: Normal Text                   F7: Save changes and exit"},
    {5, 10, "F4: Normal Text Background        F8: Quit without saving changes"},
};

void Cycle(std::uint8_t& colour, int count) {
  colour = colour + 1 >= count ? 0 : static_cast<std::uint8_t>(colour + 1);
}

// Changes the colour a function key stands for; false for other keys.
bool ChangeColour(Game& g, int scanCode) {
  Colours& p = g.Palette;
  switch (scanCode) {
    case scan::kF1:
      Cycle(p.StatusFore, kForegrounds);
      return true;
    case scan::kF2:
      Cycle(p.StatusBack, kBackgrounds);
      return true;
    case scan::kF3:
      Cycle(p.NormalFore, kForegrounds);
      return true;
    case scan::kF4:
      Cycle(p.NormalBack, kBackgrounds);
      return true;
    case scan::kF5:
      Cycle(p.HighlightFore, kForegrounds);
      return true;
    case scan::kF6:
      Cycle(p.HighlightBack, kBackgrounds);
      return true;
    default:
      return false;
  }
}

constexpr int kEscape = 27;
constexpr int kLeaveMenu = -1;

// The scan code of the next extended key, or kLeaveMenu for Escape, which
// leaves as F8 does: a keyboard or terminal without F8 must not trap the
// player. Other ordinary characters are skipped.
int NextMenuKey(Game& g) {
  for (;;) {
    FlushOutput(g);
    int key = g.Io->ReadKey();
    if (key == 0) return g.Io->ReadKey();
    if (key == kEscape) return kLeaveMenu;
  }
}

}  // namespace

void LoadColours(Game& g) {
  g.Palette = Colours{};
  g.PaletteLoaded = true;
  TextFile file;
  // Refuses a missing file, one that is not ordinary, a link, and one
  // longer than six lines can be.
  bool chosen = OpenLocalFile(g, ColourFileName(g), file, 6 * kLongestLocalLine + 1);
  g.Io->SetColoursChosen(chosen);
  if (!chosen) return;
  std::string line;
  for (std::uint8_t* colour : FileOrder(g.Palette)) {
    std::uint8_t value = 0;
    if (!file.ReadLine(line)) return;  // a short file keeps the rest as defaults
    if (LeadingNumber(line, value)) *colour = value;
  }
}

void StartColours(Game& g) {
  if (!g.Io->IsPlain()) {
    LoadColours(g);
    return;
  }
  g.Palette = Colours{};
  g.PaletteLoaded = false;
}

bool SaveColours(Game& g) {
  AtomicWriter out;
  if (out.Begin(LocalFilePath(g, ColourFileName(g)))) {
    for (std::uint8_t* colour : FileOrder(g.Palette)) out.WriteLine(Num(*colour));
    if (out.Commit()) return true;
  }
  PrintLine(g, {"Sorry, the colors could not be saved."});
  return false;
}

void ShowColourSamples(Game& g) {
  g.Io->DrawText(30, 13, " Status Line ", StatusColour(g));
  g.Io->DrawText(30, 15, " Normal Text ", NormalColour(g));
  g.Io->DrawText(30, 17, " Highlighted Text ", HighlightColour(g));
  UseHighlightColours(g);
}

void ColourMenu(Game& g) {
  if (!g.PaletteLoaded) LoadColours(g);
  SelectFullScreen(g);
  ClearWindow(g);
  for (const MenuLine& m : kMenu) {
    g.Io->GoTo(m.col, m.row);
    PrintLine(g, {m.text});
  }
  ShowColourSamples(g);
  for (;;) {
    int key = NextMenuKey(g);
    // A colour file that cannot be written keeps the menu open, with the
    // message on it, so the player sees it and can leave with F8.
    if (key == scan::kF7 && SaveColours(g)) return;
    if (key == scan::kF8 || key == kLeaveMenu) return;
    if (!ChangeColour(g, key)) continue;
    g.Io->SetColoursChosen(true);
    ShowColourSamples(g);
  }
}

}  // namespace plove
