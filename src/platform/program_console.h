// A front end for programs that drive the game a typed line at a time (the
// library): the lines are given in advance as keys, the text written is
// kept, and the 80 x 25 screen too. When the keys run out the console says
// what the game was reading: a line (a command or an answer) or one key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/screen_console.h"

namespace plove {

// What the game read when no key was left.
enum class InputWanted { Nothing, Line, Key };

class ProgramConsole : public ScreenConsole {
 public:
  // Drops every key and all the text written so far; the screen stays.
  void Clear();
  // Types a line of UTF-8 text (each character as its code page 437 byte,
  // those the PC lacks dropped) and its Enter. A line typed with mark set
  // is the one whose text Reply gives.
  void TypeLine(std::string_view utf8, bool mark);

  // The text written since the marked line was read, its echo left out,
  // as UTF-8; everything written when no line was marked.
  std::string Reply() const;
  // What the game was reading when the keys ran out.
  InputWanted Wanted() const { return wanted_; }
  bool KeysLeft() const { return at_ < keys_.size(); }

  // A screen row (1..25) as UTF-8, without trailing blanks.
  std::string RowText(int row) const;
  const ScreenBuffer& Screen() const { return buffer_; }

  void Put(std::uint8_t ch, Colour c) override;
  void PutText(std::string_view text, Colour c) override;
  void EndLine() override;
  int ReadKey() override;
  int ReadKeyOrEnd() override;
  std::string_view TypedAhead() const override;
  void TakeTypedAhead(std::size_t n) override;
  void Tone(int) override {}
  void Silence() override {}
  void Pause(int) override {}
  bool IsPlain() const override { return true; }

 private:
  // Notes where the text stands when the marked line's first key is read.
  void NoteRead() const;
  std::size_t KeysUntilLineEnd() const;

  std::string keys_;  // code page 437 bytes, '\r' for Enter
  std::size_t at_ = 0;
  std::size_t markedKey_ = std::string::npos;  // where the marked line starts
  mutable std::size_t markedText_ = 0;         // the text's length when it was read
  std::string text_;                           // code page 437 bytes, '\n' line ends
  InputWanted wanted_ = InputWanted::Nothing;
};

}  // namespace plove
