// Small text routines on the fixed-length strings, shared by every floor
// from the database up.
#pragma once

#include <string>
#include <string_view>

#include "database/model.h"

namespace plove {

// In the header: these run for every character of every word read or
// compared.
// Word characters: "-", digits, A-Z, "_" and a-z.
inline bool IsWordChar(char c) {
  return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}
inline char ToUpper(char c) {  // a-z only
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char ToLower(char c) {  // A-Z only
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Turns A-Z into a-z; nothing else changes.
template <std::size_t N>
void LowerCase(PString<N>& s) {
  for (std::size_t i = 0; i < s.size(); ++i) s.at(i) = ToLower(s[i]);
}
template <std::size_t N>
void UpperCase(PString<N>& s) {
  for (std::size_t i = 0; i < s.size(); ++i) s.at(i) = ToUpper(s[i]);
}
// Removes leading and trailing blanks and turns a-z into A-Z. Most words
// arrive trimmed, and are then left where they are.
template <std::size_t N>
void TrimUpper(PString<N>& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s.data()[b] == ' ') ++b;
  while (e > b && s.data()[e - 1] == ' ') --e;
  if (b > 0 || e < s.size()) s.assign(s.view().substr(b, e - b));
  UpperCase(s);
}
// Word cut to a word's length and then as TrimUpper leaves it: a view of
// word itself when nothing is to change, as for most words, else of the
// changed copy made in spare.
std::string_view TrimmedUpper(std::string_view word, Word& spare);
// Copies that are lower or upper case.
Word LowerWord(std::string_view s);
Word UpperWord(std::string_view s);
Line LowerLine(std::string_view s);

// Replaces every occurrence of pattern (cut to 22 characters) by
// replacement (cut to 22), with the case rule for "$TOKEN$" patterns.
void ReplaceAll(std::string_view pattern, std::string_view replacement, Line& line);
// A plain replacement without the token case rule, for any capacity.
template <std::size_t N>
void ReplaceEvery(std::string_view pattern, std::string_view replacement, PString<N>& s) {
  if (pattern.empty()) return;
  std::size_t from = 0;
  for (;;) {
    std::size_t p = s.view().find(pattern, from);
    if (p == std::string_view::npos) return;
    s.erase(p, pattern.size());
    s.insert(p, replacement);
    from = p + replacement.size();
    if (from >= s.size()) return;
  }
}

// The first run of word characters (at most 22), empty when there is none.
Word FirstWord(std::string_view text);
// What follows the first word, with one blank appended (" " for none).
Line RestAfterFirstWord(std::string_view text);
// The first run of decimal digits (its first ten) as a 16-bit signed
// number; 0 for none and for ten digits above 2147483647.
std::int16_t FirstNumber(std::string_view text);
// A whole decimal integer with an optional sign and blanks around it; false
// when text is not one.
bool ParseInteger(std::string_view text, long& value);
// Whether list (words with a blank before and after each) holds word.
bool ListHasWord(std::string_view list, std::string_view word);

// Text read from a file, fit to quote in a message: its first limit bytes
// in double quotes ("..." after them when there is more), every byte but
// printable ASCII as \xNN and the quote and the backslash after a
// backslash. A damaged file's line may be megabytes long or hold escape
// sequences, and the message goes to a terminal.
std::string QuoteExcerpt(std::string_view text, std::size_t limit = 40);

}  // namespace plove
