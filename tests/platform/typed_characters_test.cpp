#include "platform/typed_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plove {
namespace {

using namespace std::string_literals;

// The characters of bytes, with GiveUp at each '|' (no more bytes came in
// time) and at the end.
std::u32string CharactersOf(bool utf8, const std::string& bytes) {
  TypedCharacters typed(utf8);
  std::vector<char32_t> out;
  for (char b : bytes) {
    if (b == '|') {
      typed.GiveUp(out);
    } else {
      typed.Take(static_cast<std::uint8_t>(b), out);
    }
  }
  typed.GiveUp(out);
  EXPECT_FALSE(typed.Waiting());
  return {out.begin(), out.end()};
}

// No byte holds back the bytes after it: each comes out as a character of
// its own, at once or with the next byte that cannot continue it.
TEST(TypedCharactersTest, Utf8AndEveryByteThatIsNot) {
  const std::vector<std::pair<std::string, std::u32string>> cases = {
      {"look", U"look"},
      {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"\xE2\x94\x80\xF0\x9F\x90\xB1", U"\u2500\U0001F431"},
      {"l\xFFlook\r", U"l\u00FFlook\r"},        // never part of UTF-8
      {"\xE9t\xE9", U"\u00E9t\u00E9"},          // Latin-1 é: a lead byte, then no continuation
      {"\xE9|", U"\u00E9"},                     // ... and when nothing follows
      {"\xE2\x94|x", U"\u00E2\u0094x"},         // a character cut short
      {"\x80\xBFok", U"\u0080\u00BFok"},        // continuations alone
      {"\xC0\xAF", U"\u00C0\u00AF"},            // an overlong '/'
      {"\xED\xA0\x80", U"\u00ED\u00A0\u0080"},  // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},  // beyond Unicode
      {"\xC3\x1B[A", U"\u00C3\x1B[A"},
      {"\0a"s, U"\0a"s},
  };
  for (const auto& [bytes, characters] : cases) {
    EXPECT_EQ(CharactersOf(true, bytes), characters) << ::testing::PrintToString(bytes);
  }
}

TEST(TypedCharactersTest, AnyOtherCharacterSetIsOneByteOneCharacter) {
  EXPECT_EQ(CharactersOf(false, "\xC3\xA9\xFF"), U"\u00C3\u00A9\u00FF");
}

TEST(TypedCharactersTest, WaitsOnlyInsideACharacter) {
  TypedCharacters typed(true);
  std::vector<char32_t> out;
  typed.Take(0xE2, out);
  EXPECT_TRUE(typed.Waiting());
  typed.Take(0x94, out);
  EXPECT_TRUE(typed.Waiting());
  typed.Take(0x80, out);
  EXPECT_FALSE(typed.Waiting());
  EXPECT_EQ(out, std::vector<char32_t>{U'\u2500'});
}

}  // namespace
}  // namespace plove
