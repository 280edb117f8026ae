#include "platform/typed_characters.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace plove {

bool UseShellCharacters() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

namespace {

bool IsContinuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the character a lead byte begins; 0 for a byte that
// begins none (a continuation, or C0, C1, F5..FF, which UTF-8 never uses).
int LengthOfLead(std::uint8_t byte) {
  if (byte < 0x80) return 1;
  if (byte >= 0xC2 && byte <= 0xDF) return 2;
  if (byte >= 0xE0 && byte <= 0xEF) return 3;
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  return 0;
}

// Overlong forms, UTF-16 surrogates and values beyond Unicode are no
// characters.
bool IsCharacter(char32_t value, int length) {
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kShortest[length]) return false;
  if (value >= 0xD800 && value <= 0xDFFF) return false;
  return value <= 0x10FFFF;
}

}  // namespace

void TypedCharacters::Take(std::uint8_t byte, std::vector<char32_t>& out) {
  if (held_ == 0) {
    Start(byte, out);
    return;
  }
  if (!IsContinuation(byte)) {
    GiveUp(out);
    Start(byte, out);
    return;
  }
  bytes_[held_++] = byte;
  value_ = (value_ << 6) | (byte & 0x3F);
  if (held_ < needed_) return;
  if (IsCharacter(value_, needed_)) {
    out.push_back(value_);
    held_ = 0;
  } else {
    GiveUp(out);
  }
}

void TypedCharacters::Start(std::uint8_t byte, std::vector<char32_t>& out) {
  int length = utf8_ ? LengthOfLead(byte) : 1;
  if (length <= 1) {
    out.push_back(byte);  // ASCII, or a byte that is its Latin-1 character
    return;
  }
  bytes_[0] = byte;
  held_ = 1;
  needed_ = length;
  value_ = byte & (0x7F >> length);
}

void TypedCharacters::GiveUp(std::vector<char32_t>& out) {
  for (int i = 0; i < held_; ++i) out.push_back(bytes_[i]);
  held_ = 0;
}

}  // namespace plove
