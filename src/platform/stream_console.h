// The screen half of a console that has no screen, only a text stream (plain
// mode, the checker's search): windows, the cursor, drawing in place, sounds
// and pauses do nothing, and the cursor stands at the top left for anyone
// who asks.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace plove {

class StreamConsole : public Console {
 public:
  void SetWindow(int, int, int, int) override {}
  void GoTo(int, int) override {}
  int CursorCol() const override { return 1; }
  int CursorRow() const override { return 1; }
  void ClearWindow(Colour) override {}
  void ClearToEndOfRow(Colour) override {}
  void ShowCursor(bool) override {}
  void DrawText(int, int, std::string_view, Colour) override {}
  void ClearRect(int, int, int, int, Colour) override {}
  void Tone(int) override {}
  void Silence() override {}
  void Pause(int) override {}
  bool IsPlain() const override { return true; }
};

}  // namespace plove
