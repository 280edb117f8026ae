// A quick test for whether a word can be in a fixed list: the lengths of
// the list's words and their first letters. Most words the parser is given
// are in none of its lists, and this shows it before any comparison or
// lookup.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "database/pstring.h"

namespace plove {

class FirstLetters {
 public:
  // The list's words are at most a word long and never empty.
  template <typename Range, typename Project>
  constexpr FirstLetters(const Range& list, Project word) {
    for (const auto& entry : list) {
      std::string_view w = word(entry);
      letters_.at(w.size()) |= Bit(w.at(0));
    }
  }

  // False when no word of the list can equal word; true does not say it is
  // there.
  bool MayHold(std::string_view word) const {
    return !word.empty() && word.size() < letters_.size() &&
           (letters_[word.size()] & Bit(word[0])) != 0;
  }

 private:
  static constexpr std::uint32_t Bit(char c) { return std::uint32_t{1} << (c & 31); }
  // Bit c & 31 of entry n: some word of n letters starts with c.
  std::array<std::uint32_t, Word::kCapacity + 1> letters_{};
};

}  // namespace plove
