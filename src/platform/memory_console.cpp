/*
 * Scripted keys wait in one queue until ReadKey takes them. Put and EndLine feed both the
 * transcript and the screen, while DrawText and ClearRect change the screen alone, so drawn text
 * is missing from the transcript.
 */
#include "platform/memory_console.h"

namespace plove {

MemoryConsole::MemoryConsole(bool plain) : plain_(plain) {}

void MemoryConsole::TypeKeys(std::string_view chars) {
  // Where char is signed, byte 0xDB would be queued as -37 without the cast, not 219.
  for (char ch : chars) keys_.push_back(static_cast<std::uint8_t>(ch));
}

void MemoryConsole::TypeLine(std::string_view line) {
  TypeKeys(line);
  keys_.push_back(13);
}

void MemoryConsole::TypeKey(int ch) {
  keys_.push_back(ch);
}

void MemoryConsole::TypeExtended(int scanCode) {
  keys_.push_back(0);
  keys_.push_back(scanCode);
}

std::string MemoryConsole::Row(int row) const {
  std::string text(kScreenCols, ' ');
  for (int col = 1; col <= kScreenCols; ++col) text[col - 1] = static_cast<char>(CharAt(col, row));
  return text;
}

std::string MemoryConsole::RowText(int row) const {
  std::string text = Row(row);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, erasing everything.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void MemoryConsole::Put(std::uint8_t ch, Colour c) {
  if (ch != 13) transcript_ += static_cast<char>(ch);
  screen_.Put(ch, c);
}

void MemoryConsole::EndLine() {
  transcript_ += '\n';
  screen_.EndLine();
}

void MemoryConsole::SetWindow(int left, int top, int right, int bottom) {
  screen_.SetWindow(left, top, right, bottom);
}

void MemoryConsole::GoTo(int col, int row) {
  screen_.GoTo(col, row);
}

void MemoryConsole::DrawText(int col, int row, std::string_view text, Colour c) {
  screen_.DrawText(col, row, text, c);
}

void MemoryConsole::ClearRect(int left, int top, int right, int bottom, Colour c) {
  screen_.ClearRect(left, top, right, bottom, c);
}

int MemoryConsole::ReadKey() {
  if (keys_.empty()) throw EndOfInput();
  int key = keys_.front();
  keys_.pop_front();
  // An extended key takes two reads, so it adds two entries.
  cursorAtKeys_.push_back(Cursor());
  return key;
}

}  // namespace plove
