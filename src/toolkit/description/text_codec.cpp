/*
 * Converts between code page 437 bytes and UTF-8 one character at a time, with bytes below 128
 * passing through unchanged. The reverse direction decodes each character first, then looks up its
 * byte, and stops at the first that has none.
 */
#include "toolkit/description/text_codec.h"

#include "platform/cp437.h"

namespace plove::toolkit {

std::string BytesToUtf8(std::string_view bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    if (b < 128)
      out += static_cast<char>(b);
    else
      AppendUtf8(out, Cp437ToUnicode(b));
  }
  return out;
}

namespace {

// Reads one UTF-8 character at i; -1 on a malformed sequence.
long NextCodePoint(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return -1;
  // The shift keeps the lead byte's payload bits: for C3 A9, extra is 1, C3 & 1F gives 3, and the
  // loop makes (3 << 6) | 29h = E9h.
  long cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return -1;
    auto c = static_cast<unsigned char>(s[i++]);
    if ((c & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (c & 0x3F);
  }
  return cp;
}

}  // namespace

bool Utf8ToBytes(std::string_view utf8, std::string& bytes, std::size_t& badChar) {
  bytes.clear();
  std::size_t i = 0;
  for (std::size_t pos = 0; i < utf8.size(); ++pos) {
    long cp = NextCodePoint(utf8, i);
    int b = cp < 0     ? -1
            : cp < 128 ? static_cast<int>(cp)
                       : UnicodeToCp437(static_cast<char32_t>(cp));
    // A byte below 128 found for a non-ASCII character is refused too, since BytesToUtf8 would
    // read it back as a different character.
    if (b < 0 || (cp >= 128 && b < 128)) {
      badChar = pos;
      return false;
    }
    bytes += static_cast<char>(b);
  }
  return true;
}

}  // namespace plove::toolkit
