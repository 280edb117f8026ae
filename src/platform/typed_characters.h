// The bytes a terminal sends for typed characters, as characters. A UTF-8
// terminal sends each character as one to four bytes; a byte that cannot
// be part of such a character (Latin-1 text, line noise) stands for its
// Latin-1 character, so that no byte holds back the ones after it.
#pragma once

#include <cstdint>
#include <vector>

namespace plove {

// Takes the shell's character set (the locale's LC_CTYPE); true when it is
// UTF-8, as the typed bytes then are.
bool UseShellCharacters();

class TypedCharacters {
 public:
  // utf8: the terminal's character set is UTF-8; otherwise each byte is
  // one Latin-1 character.
  explicit TypedCharacters(bool utf8) : utf8_(utf8) {}

  // Takes the next byte and appends the characters it completes.
  void Take(std::uint8_t byte, std::vector<char32_t>& out);
  // No more bytes came in time: the begun character is given up, and its
  // bytes are appended as Latin-1 characters.
  void GiveUp(std::vector<char32_t>& out);
  // True while a character has begun and waits for its further bytes.
  bool Waiting() const { return held_ != 0; }

 private:
  void Start(std::uint8_t byte, std::vector<char32_t>& out);

  bool utf8_;
  std::uint8_t bytes_[4] = {};
  int held_ = 0;  // bytes of the begun character
  int needed_ = 0;
  char32_t value_ = 0;
};

}  // namespace plove
