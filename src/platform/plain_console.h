// The plain front end: the text stream goes to an output file descriptor
// and keys come from an input one, for pipes, scripts and screen readers.
// There is no screen to draw on, so windows, the status line, sounds and
// pauses do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/stream_console.h"

namespace plove {

class PlainConsole : public StreamConsole {
 public:
  // utf8: typed bytes are UTF-8, and each character is taken as the PC's
  // (one it lacks is dropped); otherwise each byte is the PC's character.
  PlainConsole(int inFd, int outFd, bool utf8 = false);
  PlainConsole(const PlainConsole&) = delete;
  PlainConsole& operator=(const PlainConsole&) = delete;
  ~PlainConsole() override;

  // Printable ASCII and line feeds are written as they are, every other
  // byte as the PC's character in UTF-8 (control codes too: the stream
  // holds no controls); 13 is not written, and 8 takes back the character
  // before it.
  void Put(std::uint8_t ch, Colour c) override;
  void PutText(std::string_view text, Colour c) override;
  void EndLine() override;
  // Any line end is one key 13; xterm key sequences are extended keys; a
  // NUL is dropped.
  // What was written goes out before waiting for more input.
  int ReadKey() override;
  int ReadKeyOrEnd() override;
  std::string_view TypedAhead() const override;
  void TakeTypedAhead(std::size_t n) override;
  bool EchoesTyping() const override { return echoes_; }
  // Writes out what was written, unless more input is already waiting: it
  // all goes out before the next wait for input, in fewer writes.
  void Flush() override;
  void FlushAll() override { WriteOut(); }
  std::string OutputFailure() const override;

 private:
  static constexpr std::size_t kOutLimit = 1 << 16;

  void Append(std::uint8_t ch);
  void TakeBack();
  bool InputWaiting() const;
  void WriteOut();
  static constexpr int kNoKey = -2;  // a byte that is no key, or no key held

  // The next input byte, or -1 at the end of input.
  int ReadByte();
  // Waits for more input into the empty buffer; false at its end.
  bool ReadMore();
  // Decodes the next input byte or sequence: its key, kNoKey or
  // kInputEnded. An extended key gives 0 and holds its scan code for the
  // next read.
  int DecodeNextKey();
  int DecodeEscape();
  int DecodeCharacter(std::uint8_t first);

  int inFd_, outFd_;
  bool echoes_;
  bool utf8_;
  std::string out_;
  std::array<std::uint8_t, 4096> in_{};
  std::size_t inPos_ = 0, inLen_ = 0;
  std::string unread_;  // bytes given back after an escape that meant nothing
  bool ended_ = false;
  int writeError_ = 0;        // errno of the first failed write, 0 while all is written
  bool afterReturn_ = false;  // a "\n" right after "\r" belongs to it
  int heldKey_ = kNoKey;      // decoded, not yet delivered
};

}  // namespace plove
