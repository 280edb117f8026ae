// Small text routines on the fixed-length strings, shared by every floor
// from the database up.
#pragma once

#include <string>
#include <string_view>

#include "database/model.h"

namespace plove {

// Word characters: "-", digits, A-Z, "_" and a-z.
bool IsWordChar(char c);
char ToUpper(char c);  // a-z only
char ToLower(char c);  // A-Z only

// Removes leading and trailing blanks and turns a-z into A-Z.
template <std::size_t N>
void TrimUpper(PString<N>& s) {
  std::string_view v = s.view();
  std::size_t b = v.find_first_not_of(' ');
  if (b == std::string_view::npos) {
    s.clear();
    return;
  }
  std::size_t e = v.find_last_not_of(' ');
  PString<N> t(v.substr(b, e - b + 1));
  for (std::size_t i = 0; i < t.size(); ++i) t.at(i) = ToUpper(t[i]);
  s = t;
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
