#include "database/text.h"

#include <cstring>

namespace plove {

namespace {

constexpr std::size_t kLookAt = 80;  // the text routines look at 80 characters
// An honest replacement loop never needs more rounds than a line has
// characters; the limit keeps a replacement that contains its own pattern
// from looping for ever.
constexpr int kMaxReplacements = 256;
constexpr long long kLargestConverted = 2147483647;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The case rule of "$TOKEN$" patterns: the value goes to lower case, then
// an upper-case first letter of the token name capitalises the value's
// first character, an upper-case second letter all the others.
Word CaseForToken(std::string_view pattern, std::string_view value) {
  Word w = LowerWord(value);
  if (pattern.size() > 1 && pattern[1] <= 'Z' && !w.empty()) w.at(0) = ToUpper(w[0]);
  if (pattern.size() > 2 && pattern[2] <= 'Z') {
    for (std::size_t i = 1; i < w.size(); ++i) w.at(i) = ToUpper(w[i]);
  }
  return w;
}

void ReplaceOccurrences(std::string_view pattern, std::string_view replacement, Line& line) {
  if (pattern.empty()) return;
  for (int round = 0; round < kMaxReplacements; ++round) {
    std::size_t p = line.find(pattern);
    if (p == std::string_view::npos) return;
    line.erase(p, pattern.size());
    line.insert(p, replacement);
  }
}

void ReplaceOnce(std::string_view pattern, std::string_view replacement, Line& line) {
  if (!pattern.empty() && pattern[0] == '$') {
    Word value = CaseForToken(pattern, replacement);
    ReplaceOccurrences(pattern, value.view(), line);
  } else {
    ReplaceOccurrences(pattern, replacement, line);
  }
}

}  // namespace

std::string_view TrimmedUpper(std::string_view word, Word& spare) {
  word = word.substr(0, Word::kCapacity);
  bool asItIs = word.empty() || (word.front() != ' ' && word.back() != ' ');
  for (std::size_t i = 0; asItIs && i < word.size(); ++i)
    asItIs = !(word[i] >= 'a' && word[i] <= 'z');
  if (asItIs) return word;
  spare = word;
  TrimUpper(spare);
  return spare.view();
}

Word LowerWord(std::string_view s) {
  Word w(s);
  LowerCase(w);
  return w;
}
Word UpperWord(std::string_view s) {
  Word w(s);
  UpperCase(w);
  return w;
}
Line LowerLine(std::string_view s) {
  Line l(s);
  LowerCase(l);
  return l;
}

void ReplaceAll(std::string_view pattern, std::string_view replacement, Line& line) {
  Word pat(pattern);
  Word rep(replacement);
  ReplaceOnce(pat.view(), rep.view(), line);
  // A token written in capitals also replaces its lower-case and
  // capitalised spellings, each with its own case.
  if (pat.size() > 2 && pat[0] == '$' && pat[2] <= 'Z') {
    Word lower = LowerWord(pat.view());
    ReplaceOnce(lower.view(), rep.view(), line);
    Word capital = lower;
    capital.at(1) = ToUpper(capital[1]);
    ReplaceOnce(capital.view(), rep.view(), line);
  }
}

Word FirstWord(std::string_view text) {
  text = text.substr(0, std::min(text.size(), kLookAt));
  std::size_t i = 0;
  while (i < text.size() && !IsWordChar(text[i])) ++i;
  std::size_t j = i;
  while (j < text.size() && IsWordChar(text[j])) ++j;
  return Word(text.substr(i, j - i));
}

Line RestAfterFirstWord(std::string_view text) {
  Word first = FirstWord(text);
  if (first.empty()) return Line(" ");
  std::size_t at = text.find(first.view());
  Line rest(text.substr(at + first.size()));
  rest += ' ';
  return rest;
}

std::int16_t FirstNumber(std::string_view text) {
  text = text.substr(0, std::min(text.size(), kLookAt));
  std::size_t i = 0;
  while (i < text.size() && !IsDigit(text[i])) ++i;
  long long value = 0;
  for (int digits = 0; i < text.size() && IsDigit(text[i]); ++i) {
    if (digits++ < 10) value = value * 10 + (text[i] - '0');
  }
  // The digits are converted as a 32-bit signed number; ten digits beyond
  // its range do not convert and count as no number.
  if (value > kLargestConverted) return 0;
  return Wrap16(static_cast<long>(value & 0xFFFF));
}

bool ParseInteger(std::string_view text, long& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) return false;
  long v = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > 1000000000L) return false;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return false;
  value = negative ? -v : v;
  return true;
}

// The word with a blank on each side is somewhere in the list. The lists are
// short and looked up for every word typed, so this is a plain scan that
// checks the two blanks before comparing the letters.
bool ListHasWord(std::string_view list, std::string_view word) {
  const std::size_t n = word.size();
  if (n == 0 || list.size() < n + 2) return false;
  const char* s = list.data();
  const std::size_t last = list.size() - n - 2;  // the blank before the word
  for (std::size_t p = 0; p <= last; ++p) {
    if (s[p] == ' ' && s[p + n + 1] == ' ' && s[p + 1] == word[0] &&
        std::memcmp(s + p + 1, word.data(), n) == 0)
      return true;
  }
  return false;
}

std::string QuoteExcerpt(std::string_view text, std::size_t limit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (char c : text.substr(0, limit)) {
    auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (b >= 0x20 && b < 0x7F) {
      quoted += c;
    } else {
      quoted += "\\x";
      quoted += kHex[b >> 4];
      quoted += kHex[b & 0x0F];
    }
  }
  quoted += '"';
  if (text.size() > limit) quoted += "...";
  return quoted;
}

}  // namespace plove
