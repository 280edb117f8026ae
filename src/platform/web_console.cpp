#include "platform/web_console.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>

#include "platform/cp437.h"
#include "platform/front_ends.h"
#include "platform/screen_console.h"

// The page's side of the console (web/page.js installs these functions on
// the module as ploveDrawRow and the rest).

// One row: 80 characters as UTF-16 code units and 80 PC attribute bytes
// (foreground in bits 0..3, background in 4..6, blinking in bit 7).
EM_JS(void, PageDrawRow, (int row, const std::uint16_t* chars, const std::uint8_t* attrs), {
  Module.ploveDrawRow(row, HEAPU16.subarray(chars >> 1, (chars >> 1) + 80),
                      HEAPU8.subarray(attrs, attrs + 80));
});
EM_JS(void, PageSetCursor, (int col, int row, int visible),
      { Module.ploveSetCursor(col, row, visible != 0); });
EM_JS(void, PageTone, (int hertz), { Module.ploveTone(hertz); });

// Waits for the next key press; see PcKeysOfPageKey for what it gives.
EM_ASYNC_JS(int, PageWaitKey, (), { return await Module.ploveWaitKey(); });
EM_ASYNC_JS(void, PageSleep, (int milliseconds), { await Module.ploveSleep(milliseconds); });

namespace plove {

namespace {

std::uint8_t AttributeOf(Colour c) {
  int blink = c.fore > 15 ? 0x80 : 0;
  return static_cast<std::uint8_t>((c.fore & 15) | (c.back & 7) << 4 | blink);
}

class WebConsole : public ScreenConsole {
 public:
  int ReadKey() override;
  void Tone(int hertz) override { PageTone(hertz); }
  void Silence() override { PageTone(0); }
  void Pause(int milliseconds) override {
    Flush();
    if (milliseconds > 0) PageSleep(milliseconds);
  }
  bool IsPlain() const override { return false; }
  void Flush() override;

 private:
  void DrawRow(int row);

  std::deque<int> pending_;
};

void WebConsole::DrawRow(int row) {
  std::array<std::uint16_t, kScreenCols> chars{};
  std::array<std::uint8_t, kScreenCols> attrs{};
  for (int col = 1; col <= kScreenCols; ++col) {
    const Cell& cell = buffer_.At(col, row);
    chars[col - 1] = static_cast<std::uint16_t>(Cp437ToUnicode(cell.ch));  // all in the BMP
    attrs[col - 1] = AttributeOf(cell.colour);
  }
  PageDrawRow(row, chars.data(), attrs.data());
}

void WebConsole::Flush() {
  std::uint32_t rows = buffer_.TakeChangedRows();
  for (int row = 1; row <= kScreenRows; ++row) {
    if ((rows & (1u << row)) != 0) DrawRow(row);
  }
  PageSetCursor(buffer_.CursorScreenCol(), buffer_.CursorScreenRow(), buffer_.CursorVisible());
}

int WebConsole::ReadKey() {
  if (pending_.empty()) {
    Flush();
    // What the transcript holds so far reaches its file, so that the page
    // can keep it and offer it for download while the game goes on.
    std::fflush(nullptr);
    int keys[2];
    int count = 0;
    while (count == 0) count = PcKeysOfPageKey(PageWaitKey(), keys);
    for (int i = 0; i < count; ++i) pending_.push_back(keys[i]);
  }
  int key = pending_.front();
  pending_.pop_front();
  return key;
}

}  // namespace

std::unique_ptr<Console> MakeWebConsole() {
  return std::make_unique<WebConsole>();
}

int PcKeysOfPageKey(int pageKey, int keys[2]) {
  if (pageKey < 0) {
    keys[0] = 0;
    keys[1] = -pageKey;
    return 2;
  }
  if (pageKey == '\n') pageKey = 13;
  if (pageKey == 127) pageKey = 8;
  int byte = pageKey < 32 ? pageKey : UnicodeToCp437(static_cast<char32_t>(pageKey));
  if (byte < 0) return 0;  // no such character on the PC
  keys[0] = byte;
  return 1;
}

}  // namespace plove
