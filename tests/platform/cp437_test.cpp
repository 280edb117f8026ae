/*
 * Checks the mapping between PC bytes and Unicode from both sides: fixed pairs first, then a round
 * trip over the typeable bytes, with UTF-8 encoding tested apart.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace plove {
namespace {

TEST(Cp437Test, BoxDrawingAndLettersShowAsTheirUnicodeCharacters) {
  const std::vector<std::pair<int, char32_t>> cases = {
      {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xDA, U'\u250C'}, {0xBF, U'\u2510'}, {0xC0, U'\u2514'},
      {0xD9, U'\u2518'}, {0xC3, U'\u251C'}, {0xB4, U'\u2524'}, {0xC2, U'\u252C'}, {0xC1, U'\u2534'},
      {0xC5, U'\u253C'}, {0xCD, U'\u2550'}, {0xBA, U'\u2551'}, {0xC9, U'\u2554'}, {0xBC, U'\u255D'},
      {0xDB, U'\u2588'}, {0x80, U'\u00C7'}, {0x9E, U'\u20A7'}, {0xE1, U'\u00DF'}, {0xFE, U'\u25A0'},
      {0xFF, U'\u00A0'}, {0x01, U'\u263A'}, {0x1B, U'\u2190'}, {0x7F, U'\u2302'}, {0x00, U' '},
      {'A', U'A'},       {'~', U'~'},
  };
  for (auto [byte, ch] : cases) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(byte)), ch) << "byte " << byte;
  }
}

TEST(Cp437Test, TypedCharactersMapBackToBytes) {
  std::set<char32_t> seen;
  // Byte 127 is left out, so the way back from its glyph U+2302 is not pinned down here.
  for (int byte = 32; byte < 256; ++byte) {
    if (byte == 127) continue;
    char32_t ch = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    // The insert fails on a repeated character; two bytes sharing one could not both map back.
    EXPECT_TRUE(seen.insert(ch).second) << "byte " << byte << " shares its character";
    EXPECT_EQ(UnicodeToCp437(ch), byte);
  }
  // U+263A is what byte 1 shows as, yet typing it gives -1: control glyphs are for output only.
  for (char32_t ch : {U'\t', U'\x7f', U'\u263A', U'\u20AC', U'\U0001F600'}) {
    EXPECT_EQ(UnicodeToCp437(ch), -1) << static_cast<int>(ch);
  }
}

TEST(Cp437Test, Utf8EncodingOfEveryLength) {
  std::string out;
  for (char32_t ch : {U'a', U'\u00E9', U'\u2500', U'\U0001F600'}) AppendUtf8(out, ch);
  // Each call appends, so one string holds 1 + 2 + 3 + 4 bytes; U+00E9 splits into C3 A9.
  EXPECT_EQ(out, "a\xC3\xA9\xE2\x94\x80\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace plove
