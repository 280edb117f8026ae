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

void WordTable::Build(std::vector<Pair> pairs) {
  entries_.clear();
  numbers_.clear();
  slots_.clear();
  // In place, with no buffer beside: the table is made while a game plays.
  std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
    return a.word != b.word ? a.word < b.word : a.number < b.number;
  });
  for (const Pair& p : pairs) {
    if (entries_.empty() || !(entries_.back().word == p.word)) {
      entries_.push_back({p.word, static_cast<std::uint16_t>(numbers_.size()), 0});
    }
    Entry& e = entries_.back();
    if (e.count > 0 && numbers_.back() == p.number) continue;
    numbers_.push_back(p.number);
    ++e.count;
  }
  if (entries_.empty()) return;
  std::size_t size = 16;
  while (size < 2 * entries_.size()) size *= 2;
  slots_.assign(size, 0);
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    std::size_t at = Hash(entries_[k].word) & (size - 1);
    while (slots_[at] != 0) at = (at + 1) & (size - 1);
    slots_[at] = static_cast<std::uint16_t>(k + 1);
  }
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
