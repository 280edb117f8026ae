// Key decoding at the terminal: the fuzz input as the raw bytes a terminal
// sends (UTF-8 and bytes that are not, escape sequences, NUL, control
// keys), read by curses through a pipe into the full-screen console, its
// line editor and the demo; resize events come between the keys. After the
// bytes come Enter, "look" and Enter. The findings:
//  - input that stalls: the game ran out of input without having been
//    given those last six keys, in order (keys swallowed or held back);
//  - a screen that is not the game's: the terminal is no longer 80 x 25,
//    or what curses shows differs from the game's 80 x 25 cells.
//
// The input: a first byte R; when R is below 16, R & 3 resize events
// follow at the key counts named by the next R & 3 bytes, and R >> 2
// chooses the size they report (80 x 25, larger, smaller, or all three in
// turn). The rest are the typed bytes.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/model.h"
#include "flow/main_loop.h"
#include "platform/cp437.h"
#include "platform/front_ends.h"
#include "platform/screen_buffer.h"
#include "support.h"

namespace {

using namespace plove;

const std::string kProbe = "\rlook\r";
constexpr std::size_t kMaxTyped = 4096;

struct Size {
  const char* cols;
  const char* rows;
};
constexpr Size kSizes[] = {{"80", "25"}, {"132", "43"}, {"60", "20"}};

void SetSize(const Size& s) {
  setenv("COLUMNS", s.cols, 1);
  setenv("LINES", s.rows, 1);
}

// The terminal console as the game sees it, with a copy of the game's
// screen kept aside, the keys it delivered, and the resize events sent
// when the game has read the keys they are due at.
class WatchedConsole : public Console {
 public:
  WatchedConsole(Console& terminal, std::vector<std::size_t> resizeAt, int sizes)
      : terminal_(terminal), resizeAt_(std::move(resizeAt)), sizes_(sizes) {}

  void Put(std::uint8_t ch, Colour c) override {
    terminal_.Put(ch, c);
    shadow_.Put(ch, c);
  }
  void EndLine() override {
    terminal_.EndLine();
    shadow_.EndLine();
  }
  void SetWindow(int left, int top, int right, int bottom) override {
    terminal_.SetWindow(left, top, right, bottom);
    shadow_.SetWindow(left, top, right, bottom);
  }
  void GoTo(int col, int row) override {
    terminal_.GoTo(col, row);
    shadow_.GoTo(col, row);
  }
  int CursorCol() const override { return terminal_.CursorCol(); }
  int CursorRow() const override { return terminal_.CursorRow(); }
  void ClearWindow(Colour c) override {
    terminal_.ClearWindow(c);
    shadow_.ClearWindow(c);
  }
  void ClearToEndOfRow(Colour c) override {
    terminal_.ClearToEndOfRow(c);
    shadow_.ClearToEndOfRow(c);
  }
  void ShowCursor(bool visible) override { terminal_.ShowCursor(visible); }
  void DrawText(int col, int row, std::string_view text, Colour c) override {
    terminal_.DrawText(col, row, text, c);
    shadow_.DrawText(col, row, text, c);
  }
  void ClearRect(int left, int top, int right, int bottom, Colour c) override {
    terminal_.ClearRect(left, top, right, bottom, c);
    shadow_.ClearRect(left, top, right, bottom, c);
  }
  void Tone(int hertz) override { terminal_.Tone(hertz); }
  void Silence() override { terminal_.Silence(); }
  void Pause(int) override {}  // the game's pauses only cost time here
  bool IsPlain() const override { return false; }
  void SetColoursChosen(bool chosen) override { terminal_.SetColoursChosen(chosen); }
  void Flush() override { terminal_.Flush(); }

  int ReadKey() override {
    SendDueResizes();
    try {
      int key = terminal_.ReadKey();
      keys_.push_back(key);
      return key;
    } catch (const EndOfInput&) {
      ranOut_ = true;
      CheckScreen();
      throw;
    }
  }

  bool RanOut() const { return ranOut_; }
  const std::vector<int>& Keys() const { return keys_; }

 private:
  // A resize is a SIGWINCH, which curses answers at its next read.
  void SendDueResizes() {
    while (sent_ < resizeAt_.size() && resizeAt_[sent_] <= keys_.size()) {
      int size = sizes_ < 3 ? sizes_ : static_cast<int>(sent_ % 3);
      SetSize(kSizes[size]);
      ++sent_;
      std::raise(SIGWINCH);
    }
  }

  // What curses holds for the screen against the game's cells; a smaller
  // terminal shows only its part of them.
  void CheckScreen() const {
    SetSize(kSizes[0]);
    if (LINES < kScreenRows || COLS < kScreenCols) return;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int col = 1; col <= kScreenCols; ++col) {
        cchar_t shown;
        if (mvin_wch(row - 1, col - 1, &shown) == ERR) continue;
        wchar_t text[CCHARW_MAX + 1] = {};
        attr_t attrs;
        short pair;
        getcchar(&shown, text, &attrs, &pair, nullptr);
        char32_t want = Cp437ToUnicode(shadow_.At(col, row).ch);
        if (static_cast<char32_t>(text[0]) != want) {
          fuzz::Finding("the terminal shows U+" + std::to_string(text[0]) + " at column " +
                        std::to_string(col) + ", row " + std::to_string(row) +
                        ", where the game has U+" + std::to_string(want));
        }
      }
    }
  }

  Console& terminal_;
  ScreenBuffer shadow_;
  std::vector<std::size_t> resizeAt_;
  int sizes_;
  std::size_t sent_ = 0;
  std::vector<int> keys_;
  bool ranOut_ = false;
};

std::vector<std::string> demoFiles;

// A key press as the game reads it: a character, or a zero and a scan code.
struct Press {
  int key;
  bool extended;
  friend bool operator==(const Press&, const Press&) = default;
};

// The scan codes the console sends after a zero; any other byte there
// means a typed character was taken for a scan code.
bool IsScanCodeSent(int code) {
  using namespace scan;
  return (code >= kF1 && code <= kF10) || code == kF11 || code == kF12 || code == kHome ||
         code == kUp || code == kPgUp || code == kLeft || code == kRight || code == kEnd ||
         code == kDown || code == kPgDn || code == kIns || code == kDel || code == 76;
}

std::string LastKeys(const std::vector<int>& keys) {
  std::string last;
  for (std::size_t i = keys.size() > 12 ? keys.size() - 12 : 0; i < keys.size(); ++i)
    last += " " + std::to_string(keys[i]);
  return last;
}

std::vector<Press> Presses(const std::vector<int>& keys) {
  std::vector<Press> presses;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != 0) {
      presses.push_back({keys[i], false});
      continue;
    }
    if (i + 1 < keys.size() && !IsScanCodeSent(keys[i + 1]))
      fuzz::Finding("a zero key before " + std::to_string(keys[i + 1]) +
                    ", which is no scan code: a typed character became part of a special key");
    if (i + 1 < keys.size()) presses.push_back({keys[++i], true});
  }
  return presses;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  demoFiles = fuzz::WriteDemoGame();
  // A UTF-8 xterm of 80 x 25, whatever the machine running the fuzzer.
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  SetSize(kSizes[0]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  std::size_t at = 1;
  std::vector<std::size_t> resizeAt;
  int sizes = 0;
  if (data[0] < 16) {
    sizes = data[0] >> 2;
    for (int i = 0; i < (data[0] & 3) && at < size; ++i) resizeAt.push_back(data[at++]);
  }
  std::string typed(reinterpret_cast<const char*>(data + at), size - at);
  if (typed.size() > kMaxTyped) return -1;  // not kept in the corpus
  typed += kProbe;

  fuzz::ClearScratchDirectory(demoFiles);
  SetSize(kSizes[0]);
  int keys = fuzz::KeysOnAPipe(typed);
  std::FILE* in = fdopen(keys, "r");
  std::FILE* out = std::fopen("/dev/null", "w");
  if (in == nullptr || out == nullptr) fuzz::Finding("cannot open the streams");
  bool ranOut = false;
  std::vector<int> delivered;
  {
    std::string whyNot;
    std::unique_ptr<Console> terminal = MakeTerminalConsoleOn(in, out, whyNot);
    if (terminal == nullptr) fuzz::Finding("no terminal console: " + whyNot);
    WatchedConsole watched(*terminal, resizeAt, sizes);
    fuzz::GameInPlace game;
    game->Io = &watched;
    game->SaveDir = fuzz::Scratch();
    game->Opt.HasSeed = true;
    game->Opt.Seed = 1;
    RunGame(*game, GameArguments{{fuzz::InScratch("DEMO")}});
    ranOut = watched.RanOut();
    delivered = watched.Keys();
  }
  std::fclose(in);
  std::fclose(out);

  // A game that ended before its input did read what it needed; one that
  // waited for more must have been given the last keys typed.
  std::vector<Press> presses = Presses(delivered);
  std::vector<Press> want;
  for (char ch : kProbe) want.push_back({ch == '\r' ? 13 : ch, false});
  if (ranOut &&
      (presses.size() < want.size() ||
       !std::equal(want.begin(), want.end(), presses.end() - static_cast<long>(want.size()))))
    fuzz::Finding("input stalled: the keys after the typed bytes did not all arrive (last keys:" +
                  LastKeys(delivered) + ")");
  return 0;
}
