/*
 * Queues typed lines as key codes for ReadKey and gathers written text, without its colours, in
 * one string.
 */
#include "platform/transcript_console.h"

namespace plove {

void TranscriptConsole::TypeLine(std::string_view line) {
  // Without the cast, bytes from 128 up could become negative keys.
  for (char ch : line) keys_.push_back(static_cast<std::uint8_t>(ch));
  keys_.push_back(13);
}

void TranscriptConsole::PutText(std::string_view text, Colour) {
  for (char ch : text)
    if (ch != 13) transcript_ += ch;
}

int TranscriptConsole::ReadKey() {
  if (keys_.empty()) throw EndOfInput();
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace plove
