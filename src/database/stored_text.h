// The texts a game's files give its records and header (names, short
// descriptions, synonym lists, questions and answers), which stay as loaded
// while the game runs. A record holds only where its text lies in the
// game's TextStore, not a buffer of the text's full capacity: a full game's
// texts are a sixth of the bytes their buffers would take, and every page
// of the model is time the start spends mapping it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/pstring.h"

namespace plove {

// A text of at most N characters, read as a PString is. Set through a
// TextStore, or from a literal, which lives as long as the program.
template <std::size_t N>
class StoredText {
  static_assert(N <= 255, "the length must fit in one byte");

 public:
  static constexpr std::size_t kCapacity = N;

  constexpr StoredText() = default;
  consteval StoredText(const char* literal)  // NOLINT: implicit on purpose
      : data_(literal), len_(static_cast<std::uint8_t>(std::min(Length(literal), N))) {}

  std::string_view view() const { return {data_, len_}; }
  operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  char operator[](std::size_t i) const { return i < len_ ? data_[i] : '\0'; }
  std::size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  const char* data() const { return data_; }

  friend bool operator==(const StoredText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const StoredText& a, const char* b) {
    return a.view() == std::string_view(b);
  }
  template <std::size_t M>
  friend bool operator==(const StoredText& a, const PString<M>& b) {
    return a.view() == b.view();
  }
  template <std::size_t M>
  friend bool operator==(const StoredText& a, const StoredText<M>& b) {
    return a.view() == b.view();
  }

 private:
  friend class TextStore;
  static constexpr std::size_t Length(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
  }
  const char* data_ = "";
  std::uint8_t len_ = 0;
};

// Holds the texts of one game. A text once stored never moves, so the
// records can point at it; Clear gives them all back at once, for a load
// that stores them afresh (the loader first empties every record's texts).
class TextStore {
 public:
  // Points field at a copy of text cut to the field's capacity.
  template <std::size_t N>
  void Set(StoredText<N>& field, std::string_view text) {
    text = text.substr(0, N);
    field = {};
    if (text.empty()) return;
    char* at = Room(text.size());
    std::memcpy(at, text.data(), text.size());
    Point(field, at, text.size());
  }
  // The same for a text of a record file's field: length characters at
  // bytes, where the field's whole capacity can be read. The capacity is
  // copied at once, which costs less than a copy of the length; what lies
  // past the length is overwritten by the next text.
  template <std::size_t N>
  void SetField(StoredText<N>& field, const char* bytes, std::size_t length) {
    field = {};
    if (length == 0) return;
    char* at = Room(N);
    std::memcpy(at, bytes, N);
    Point(field, at, std::min(length, N));
  }
  bool Empty() const { return blocks_.empty(); }
  // Keeps the texts of other too, for records copied from its game to
  // this one; other is left empty.
  void Adopt(TextStore& other) {
    for (auto& block : other.blocks_) blocks_.push_back(std::move(block));
    other.Clear();
  }
  void Clear() {
    blocks_.clear();
    next_ = nullptr;
    free_ = 0;
  }

 private:
  static constexpr std::size_t kBlock = 4096;
  // Where size characters can be written, in the last block or a new one.
  char* Room(std::size_t size) {
    if (size > free_) [[unlikely]]
      NewBlock();
    return next_;
  }
  [[gnu::noinline]] void NewBlock() {
    blocks_.emplace_back(new char[kBlock]);  // a text is at most 255 characters
    next_ = blocks_.back().get();
    free_ = kBlock;
  }
  template <std::size_t N>
  void Point(StoredText<N>& field, const char* at, std::size_t length) {
    field.data_ = at;
    field.len_ = static_cast<std::uint8_t>(length);
    next_ += length;
    free_ -= length;
  }
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  std::size_t free_ = 0;
};

}  // namespace plove
