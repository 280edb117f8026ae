// A console that lives in memory, for tests: scripted keys, a transcript of
// the text stream, the screen as cells, and a record of sounds and pauses.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/screen_buffer.h"

namespace plove {

class MemoryConsole : public Console {
 public:
  explicit MemoryConsole(bool plain = false);

  // Scripted keys. ReadKey pops them; when none are left it throws EndOfInput.
  void TypeKeys(std::string_view chars);  // each byte one key ('\r' = Enter, 8 = backspace)
  void TypeLine(std::string_view line);   // chars then '\r'
  void TypeKey(int ch);
  void TypeExtended(int scanCode);  // a zero, then the scan code
  std::size_t KeysLeft() const { return keys_.size(); }

  // What the text stream received, exactly as plain mode would print it:
  // every Put byte as is except 13 (dropped), every EndLine as "\n".
  const std::string& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }

  // The screen.
  std::string Row(int row) const;      // 80 CP437 bytes of a screen row (1..25)
  std::string RowText(int row) const;  // the same without trailing blanks
  Colour ColourAt(int col, int row) const { return screen_.At(col, row).colour; }
  std::uint8_t CharAt(int col, int row) const { return screen_.At(col, row).ch; }
  bool CursorVisible() const { return screen_.CursorVisible(); }
  CursorShape Cursor() const {
    return CursorVisible() ? CursorShape::Underline : CursorShape::Hidden;
  }
  // The cursor as the player saw it at each key read, in order.
  const std::vector<CursorShape>& CursorAtKeys() const { return cursorAtKeys_; }
  const ScreenBuffer& Screen() const { return screen_; }

  // Sounds and pauses asked for, in order: {hertz, 0} for Tone, {0,0} for
  // Silence, {-1, ms} for Pause.
  const std::vector<std::pair<int, int>>& Sounds() const { return sounds_; }
  // What SetColoursChosen was last told.
  bool ColoursChosen() const { return coloursChosen_; }

  void Put(std::uint8_t ch, Colour c) override;
  void EndLine() override;
  void SetWindow(int left, int top, int right, int bottom) override;
  void GoTo(int col, int row) override;
  int CursorCol() const override { return screen_.CursorCol(); }
  int CursorRow() const override { return screen_.CursorRow(); }
  void ClearWindow(Colour c) override { screen_.ClearWindow(c); }
  void ClearToEndOfRow(Colour c) override { screen_.ClearToEndOfRow(c); }
  void ShowCursor(bool visible) override { screen_.ShowCursor(visible); }
  void DrawText(int col, int row, std::string_view text, Colour c) override;
  void ClearRect(int left, int top, int right, int bottom, Colour c) override;
  int ReadKey() override;
  void Tone(int hertz) override { sounds_.emplace_back(hertz, 0); }
  void Silence() override { sounds_.emplace_back(0, 0); }
  void Pause(int milliseconds) override { sounds_.emplace_back(-1, milliseconds); }
  bool IsPlain() const override { return plain_; }
  void SetColoursChosen(bool chosen) override { coloursChosen_ = chosen; }

 private:
  bool plain_;
  ScreenBuffer screen_;
  std::deque<int> keys_;
  std::string transcript_;
  std::vector<std::pair<int, int>> sounds_;
  std::vector<CursorShape> cursorAtKeys_;
  bool coloursChosen_ = false;
};

}  // namespace plove
