// A set of nouns and creatures, one bit for each of the 200 numbers from
// the first noun (200) to the last creature (399), walked in number order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace plove {

class ObjectSet {
 public:
  static constexpr int kFirst = 200, kLast = 399;

  void Add(int n) { bits_[WordOf(n)] |= Bit(n); }
  void Remove(int n) { bits_[WordOf(n)] &= ~Bit(n); }
  bool Has(int n) const { return n >= kFirst && n <= kLast && (bits_[WordOf(n)] & Bit(n)) != 0; }
  void AddAll(const ObjectSet& other) {
    for (std::size_t w = 0; w < bits_.size(); ++w) bits_[w] |= other.bits_[w];
  }
  bool operator==(const ObjectSet&) const = default;
  int Count() const {
    int count = 0;
    for (std::uint64_t bits : bits_) count += std::popcount(bits);
    return count;
  }

  // The lowest number in the set above `after`; 0 when there is none.
  int NextAfter(int after) const {
    const unsigned from = after < kFirst ? 0 : static_cast<unsigned>(after - kFirst + 1);
    unsigned w = from / 64;
    if (w >= kWords) return 0;
    std::uint64_t bits = bits_[w] & (~std::uint64_t{0} << (from % 64));  // those above after
    while (bits == 0) {
      if (++w == kWords) return 0;
      bits = bits_[w];
    }
    return kFirst + 64 * static_cast<int>(w) + std::countr_zero(bits);
  }

 private:
  static constexpr int kWords = (kLast - kFirst + 64) / 64;
  static int WordOf(int n) { return (n - kFirst) / 64; }
  static std::uint64_t Bit(int n) { return std::uint64_t{1} << ((n - kFirst) % 64); }
  std::array<std::uint64_t, kWords> bits_{};
};

}  // namespace plove
