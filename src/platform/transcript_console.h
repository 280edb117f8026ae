// A console that keeps only the text stream and the keys typed to it: no
// screen, no sounds. It is what a program that plays a game many times over
// in memory needs (the checker's search), where the 80 x 25 screen of the
// memory console would be drawn for nobody.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/stream_console.h"

namespace plove {

class TranscriptConsole : public StreamConsole {
 public:
  // Scripted keys: ReadKey pops them, and throws EndOfInput when none are
  // left.
  void TypeLine(std::string_view line);  // its characters, then Enter
  std::size_t KeysLeft() const { return keys_.size(); }
  void DropKeys() { keys_.clear(); }

  // What the text stream received, as plain mode prints it: every byte
  // but 13, every line end as "\n".
  const std::string& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }

  void Put(std::uint8_t ch, Colour) override {
    if (ch != 13) transcript_ += static_cast<char>(ch);
  }
  void PutText(std::string_view text, Colour) override;
  void EndLine() override { transcript_ += '\n'; }
  int ReadKey() override;

 private:
  std::deque<int> keys_;
  std::string transcript_;
};

}  // namespace plove
