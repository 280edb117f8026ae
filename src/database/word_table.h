// A table from words to lists of numbers (object or verb numbers), looked
// up by hashing: the parser asks it for every word typed instead of
// comparing the word with every record.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "database/pstring.h"

namespace plove {

class WordTable {
 public:
  using Numbers = std::span<const std::int16_t>;
  // A word (a view into the records it is taken from) and a number.
  struct Pair {
    std::string_view word;
    std::int16_t number = 0;
  };

  // Replaces the table. Each word's numbers are listed from the lowest,
  // once each.
  void Build(std::vector<Pair> pairs);
  // The numbers of word, none when it is not in the table.
  Numbers Find(std::string_view word) const;

 private:
  struct Entry {
    Word word;
    std::uint16_t first = 0, count = 0;
  };
  std::size_t SlotOf(std::string_view word) const;

  std::vector<Entry> entries_;
  std::vector<std::int16_t> numbers_;
  std::vector<std::uint16_t> slots_;  // entry number + 1 at the word's hash; 0 for none
};

}  // namespace plove
