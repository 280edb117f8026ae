#include "database/word_table.h"

#include <algorithm>

namespace plove {

namespace {

// FNV-1a: short words, few collisions, no setup.
std::uint32_t Hash(std::string_view word) {
  std::uint32_t h = 2166136261u;
  for (char c : word) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

// Words are short: a loop compares them in fewer steps than a call would.
bool SameWord(const Word& a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (a.data()[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

// The table is made while a game plays, at the first lookup after loading:
// each word goes straight to its slot, with no sort of the pairs, and
// beside the table only the entry of each pair is kept.
void WordTable::Build(std::vector<Pair> pairs) {
  entries_.clear();
  numbers_.clear();
  slots_.clear();
  if (pairs.empty()) return;
  std::size_t size = 16;
  while (size < 2 * pairs.size()) size *= 2;
  slots_.assign(size, 0);
  // Each word's entry, counting the pairs that name it.
  std::vector<std::uint16_t> entryOf(pairs.size());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    std::uint16_t& slot = slots_[SlotOf(pairs[k].word)];
    if (slot == 0) {
      entries_.push_back({pairs[k].word, 0, 0});
      slot = static_cast<std::uint16_t>(entries_.size());
    }
    entryOf[k] = static_cast<std::uint16_t>(slot - 1);
    ++entries_[slot - 1].count;
  }
  // Each word's numbers side by side, from the lowest, once each.
  std::uint16_t next = 0;
  for (Entry& e : entries_) {
    e.first = next;
    next = static_cast<std::uint16_t>(next + e.count);
    e.count = 0;
  }
  numbers_.resize(next);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    Entry& e = entries_[entryOf[k]];
    numbers_[e.first + e.count++] = pairs[k].number;
  }
  for (Entry& e : entries_) {
    auto begin = numbers_.begin() + e.first;
    std::sort(begin, begin + e.count);
    e.count = static_cast<std::uint16_t>(std::unique(begin, begin + e.count) - begin);
  }
}

// The slot that holds word, or the empty slot where it would go: the probe
// that Find walks too, written out there as the loop it runs for every word
// typed.
std::size_t WordTable::SlotOf(std::string_view word) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = Hash(word) & mask;
  while (slots_[at] != 0 && !SameWord(entries_[slots_[at] - 1].word, word)) at = (at + 1) & mask;
  return at;
}

WordTable::Numbers WordTable::Find(std::string_view word) const {
  if (slots_.empty()) return {};
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Hash(word) & mask; slots_[at] != 0; at = (at + 1) & mask) {
    const Entry& e = entries_[slots_[at] - 1];
    if (SameWord(e.word, word)) return Numbers(numbers_.data() + e.first, e.count);
  }
  return {};
}

}  // namespace plove
