// The screen half of a console that keeps its 80 x 25 cells in memory and
// shows them its own way (the terminal, the web page): every text and
// window call goes to the ScreenBuffer, and the front end draws from it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/screen_buffer.h"

namespace plove {

class ScreenConsole : public Console {
 public:
  void Put(std::uint8_t ch, Colour c) override { buffer_.Put(ch, c); }
  void EndLine() override { buffer_.EndLine(); }
  void SetWindow(int left, int top, int right, int bottom) override {
    buffer_.SetWindow(left, top, right, bottom);
  }
  void GoTo(int col, int row) override { buffer_.GoTo(col, row); }
  int CursorCol() const override { return buffer_.CursorCol(); }
  int CursorRow() const override { return buffer_.CursorRow(); }
  void ClearWindow(Colour c) override { buffer_.ClearWindow(c); }
  void ClearToEndOfRow(Colour c) override { buffer_.ClearToEndOfRow(c); }
  void ShowCursor(bool visible) override { buffer_.ShowCursor(visible); }
  void DrawText(int col, int row, std::string_view text, Colour c) override {
    buffer_.DrawText(col, row, text, c);
  }
  void ClearRect(int left, int top, int right, int bottom, Colour c) override {
    buffer_.ClearRect(left, top, right, bottom, c);
  }

 protected:
  ScreenBuffer buffer_;
};

}  // namespace plove
