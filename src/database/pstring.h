// Fixed-capacity, length-prefixed strings. Every text in the model has a
// capacity, and assigning a longer text keeps only the first characters:
// games rely on that cutting, so it is part of the behaviour, not a limit.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plove {

template <std::size_t N>
class PString {
  static_assert(N <= 255, "the length must fit in one byte");

 public:
  static constexpr std::size_t kCapacity = N;

  // Only the characters up to the length are ever read, so a new text
  // leaves the rest of its buffer as it finds it: a game's tables and the
  // parser's temporaries are not cleared byte by byte.
  PString() noexcept {}
  PString(std::string_view s) { assign(s); }  // NOLINT: implicit on purpose
  PString(const char* s) { assign(s); }       // NOLINT
  template <std::size_t M>
  PString(const PString<M>& other) {  // NOLINT
    assign(other.view());
  }

  PString& operator=(std::string_view s) { return assign(s); }
  PString& operator=(const char* s) { return assign(s); }
  template <std::size_t M>
  PString& operator=(const PString<M>& other) {
    return assign(other.view());
  }

// g++ 12 at -O2 misjudges the bounds of a temporary std::string's buffer
// once this copy is inlined into the caller, and warns wrongly.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
  PString& assign(std::string_view s) {
    len_ = static_cast<std::uint8_t>(std::min(s.size(), N));
    std::memmove(buf_.data(), s.data(), len_);
    return *this;
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  // A text stored in a record field of the full capacity: all N characters
  // are copied at once (those past the length are never read).
  PString& assign_field(const char* field, std::size_t length) {
    len_ = static_cast<std::uint8_t>(std::min(length, N));
    std::memcpy(buf_.data(), field, N);
    return *this;
  }
  // Assigns the concatenation of the pieces, cut to the capacity.
  PString& assign(std::initializer_list<std::string_view> pieces) {
    clear();
    for (auto p : pieces) append(p);
    return *this;
  }

  PString& append(std::string_view s) {
    std::size_t n = std::min(s.size(), N - len_);
    std::memmove(buf_.data() + len_, s.data(), n);
    len_ = static_cast<std::uint8_t>(len_ + n);
    return *this;
  }
  PString& append(char c) {
    if (len_ < N) buf_[len_++] = c;
    return *this;
  }
  PString& operator+=(std::string_view s) {
    return append(s);
  }
  PString& operator+=(char c) {
    return append(c);
  }
  template <std::size_t M>
  PString& operator+=(const PString<M>& s) {
    return append(s.view());
  }

  void clear() {
    len_ = 0;
  }
  // Removes count characters from 0-based position pos (clamped).
  void erase(std::size_t pos, std::size_t count = std::string_view::npos) {
    if (pos >= len_) return;
    count = std::min(count, len_ - pos);
    std::memmove(buf_.data() + pos, buf_.data() + pos + count, len_ - pos - count);
    len_ = static_cast<std::uint8_t>(len_ - count);
  }
  // Inserts at 0-based position pos; what no longer fits falls off the end.
  void insert(std::size_t pos, std::string_view s) {
    pos = std::min<std::size_t>(pos, len_);
    std::array<char, N> tmp{};
    std::size_t n = 0;
    auto put = [&](std::string_view part) {
      std::size_t k = std::min(part.size(), N - n);
      std::memcpy(tmp.data() + n, part.data(), k);
      n += k;
    };
    put(view().substr(0, pos));
    put(s);
    put(view().substr(pos));
    std::memcpy(buf_.data(), tmp.data(), n);
    len_ = static_cast<std::uint8_t>(n);
  }
  void resize(std::size_t n, char fill = ' ') {
    n = std::min(n, N);
    for (std::size_t i = len_; i < n; ++i) buf_[i] = fill;
    len_ = static_cast<std::uint8_t>(n);
  }
  void pop_back() {
    if (len_ > 0) --len_;
  }

  std::string_view view() const {
    return {buf_.data(), len_};
  }
  operator std::string_view() const {
    return view();
  }  // NOLINT
  std::string str() const {
    return std::string(view());
  }
  std::size_t size() const {
    return len_;
  }
  std::size_t length() const {
    return len_;
  }
  bool empty() const {
    return len_ == 0;
  }
  char operator[](std::size_t i) const {
    return i < len_ ? buf_[i] : '\0';
  }
  char& at(std::size_t i) {
    return buf_[i];
  }
  char back() const {
    return len_ ? buf_[len_ - 1] : '\0';
  }
  char front() const {
    return len_ ? buf_[0] : '\0';
  }
  char* data() {
    return buf_.data();
  }
  const char* data() const {
    return buf_.data();
  }

  std::size_t find(std::string_view s, std::size_t from = 0) const {
    return view().find(s, from);
  }
  bool contains(std::string_view s) const {
    return view().find(s) != std::string_view::npos;
  }

  friend bool operator==(const PString& a, std::string_view b) {
    return a.view() == b;
  }
  friend bool operator==(const PString& a, const char* b) {
    return a.view() == std::string_view(b);
  }
  template <std::size_t M>
  friend bool operator==(const PString& a, const PString<M>& b) {
    return a.view() == b.view();
  }

 private:
  std::uint8_t len_ = 0;
  std::array<char, N> buf_;
};

using Word = PString<22>;      // verb, noun, adjective and other single words
using Line = PString<80>;      // a typed line, a description line, synonym lists
using OutText = PString<255>;  // the output buffer

// A decimal number as text, with no allocation: Num(-12).view() == "-12".
class Num {
 public:
  explicit Num(long long v) {
    char tmp[24];
    int n = 0;
    bool neg = v < 0;
    unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : v;
    do {
      tmp[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (neg) tmp[n++] = '-';
    len_ = n;
    for (int i = 0; i < n; ++i) buf_[i] = tmp[n - 1 - i];
  }
  std::string_view view() const { return {buf_, static_cast<std::size_t>(len_)}; }
  operator std::string_view() const { return view(); }  // NOLINT

 private:
  char buf_[24];
  int len_;
};

}  // namespace plove
